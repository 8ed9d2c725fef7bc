/*
 * Remembers the requested decal state as well as applying it, so that the first frame can apply
 * the same state again.
 */
#include "game/progression/faculties/FacultyBanner.h"

namespace game {

void FacultyBanner::Describe(Fields& fields) {
    fields.Required("_decal", _decal);
}

void FacultyBanner::SetActiveDecal(bool value) {
    _showsDecal = value;
    _decal->SetActive(value);
}

REGISTER_COMPONENT(FacultyBanner);

} // namespace game
