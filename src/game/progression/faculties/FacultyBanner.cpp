#include "game/progression/faculties/FacultyBanner.h"

namespace game {

void FacultyBanner::Describe(Fields& fields) {
    fields.Required("_decal", _decal);
}

REGISTER_COMPONENT(FacultyBanner);

} // namespace game
