/*
 * Draws a name from one of two fixed lists by random index.
 */
#include "game/progression/character/RandomNameService.h"

namespace game {

namespace {

std::string_view Draw(std::span<const std::string_view> names) {
    // For 30 names the index runs from 0 to 28.
    return names[Random::IntBelow(0, static_cast<int>(names.size()) - 1)];
}

} // namespace

std::string_view RandomNameService::GetRandomBoyName() {
    return Draw(BoyNames);
}

std::string_view RandomNameService::GetRandomGirlsName() {
    return Draw(GirlNames);
}

} // namespace game
