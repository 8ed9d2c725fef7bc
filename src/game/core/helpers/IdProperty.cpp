/*
 * Reads an object's id from content and searches the scene's `IdProperty` components for a free,
 * taken or named id.
 */
#include "game/core/helpers/IdProperty.h"

#include <limits>

namespace game {

void IdProperty::Describe(Fields& fields) {
    // An id counts as set when content names one, even if it is 0; an explicit `isSet` field is
    // read afterwards.
    isSet = fields.Has("id");
    fields.Optional("id", id);
    fields.Optional("isSet", isSet);
}

REGISTER_COMPONENT(IdProperty);

int IdGenerator::GetId() {
    while (true) {
        const int id = Random::IntBelow(1, std::numeric_limits<int>::max());
        // Draws again until no object that has been given an id holds the number.
        if (!IsContainsId(id)) return id;
    }
}

bool IdGenerator::IsContainsId(int id) {
    return std::ranges::any_of(Scene::FindAll<IdProperty>(Search::IncludeInactive),
                               [id](const auto& property) { return property->IsSet() && property->Id() == id; });
}

std::optional<std::string> IdGenerator::GetNameById(int id) {
    for (const auto& property : Scene::FindAll<IdProperty>(Search::IncludeInactive)) {
        if (property->Id() == id) return property->GetNode().Name();
    }
    return std::nullopt;
}

} // namespace game
