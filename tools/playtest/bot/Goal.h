#pragma once

#include "game/Prelude.h"

namespace playtest {

using namespace game;

/// Where the bot wants to stand. Being there does the rest: the wand fires and openers take by themselves.
struct Goal {
    /// For a person to read, such as "Book from Porch/Shelf, to pay Porch/ToStudy".
    std::string purpose;
    Vec3 place;
    float reach = 0;
    /// A button to tap there, whenever it shows.
    std::string button;
    /// A slider to move before that, and how far along.
    std::string slider;
    float share = 0;
};

/// Works out from the level as it stands what is best done next. Nothing when there is nothing to do just now.
/// Unless `mayLeave`, no exit, portal or examiner is a goal, nor a fight that ends the level.
std::optional<Goal> ChooseGoal(bool mayLeave = true);

} // namespace playtest
