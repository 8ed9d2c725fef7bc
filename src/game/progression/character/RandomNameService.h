#pragma once

#include "game/Prelude.h"

namespace game {

/// First names for a player who does not want to type one. The last of each list is never drawn.
class RandomNameService {
public:
    static std::string_view GetRandomBoyName();
    static std::string_view GetRandomGirlsName();

    static constexpr std::array<std::string_view, 30> BoyNames{
        "Oliver", "Jack",   "Noah",   "Leo",    "Oscar",  "Henry",  "Alfie", "Theo",  "Ethan", "Jacob",
        "Lucas",  "Max",    "Isaac",  "Samuel", "Daniel", "Adam",   "Owen",  "Toby",  "Felix", "Dylan",
        "Jack",   "Edward", "Joseph", "Nathan", "Hugo",   "Elliot", "Louis", "Caleb", "Simon", "Martin"};
    static constexpr std::array<std::string_view, 29> GirlNames{
        "Olivia", "Amelia", "Isla",   "Ava",    "Mia",   "Ivy",    "Grace",   "Freya", "Sophie", "Ella",
        "Evie",   "Poppy",  "Daisy",  "Ruby",   "Chloe", "Phoebe", "Lucy",    "Holly", "Hazel",  "Zoe",
        "Clara",  "Erin",   "Hannah", "Maisie", "Eliza", "Nora",   "Abigail", "Megan", "Laura"};
};

} // namespace game
