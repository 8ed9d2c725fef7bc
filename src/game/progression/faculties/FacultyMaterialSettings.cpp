/*
 * Requires the material but leaves both faculty lists optional, since a material may vary by
 * offset or by colour alone.
 */
#include "game/progression/faculties/FacultyMaterialSettings.h"

namespace game {

void FacultyMaterialSettings::Describe(Fields& fields) {
    fields.Required("Material", Material);
    fields.Optional("MaterialOffsetPerFaculty", MaterialOffsetPerFaculty);
    fields.Optional("AlbedoColorPerFaculty", AlbedoColorPerFaculty);
}

} // namespace game
