/*
 * Lists the fields of a look for loading as an asset. VisualSettingChanger skips a material that
 * is empty, but takes the colours and the light's intensity as they stand.
 */
#include "game/core/presentation/looks/LevelVisualSettings.h"

namespace game {

void LevelVisualSettings::Describe(Fields& fields) {
    fields.Optional("skyboxMaterial", skyboxMaterial);
    fields.Optional("shadowColor", shadowColor);
    fields.Optional("lightColor", lightColor);
    fields.Optional("lightIntensity", lightIntensity);
    // While this is false, the fog's colour, density and distances are not copied to the scene.
    fields.Optional("enableFog", enableFog);
    fields.Optional("fogColor", fogColor);
    fields.Optional("fogMode", fogMode);
    fields.Optional("fogDensity", fogDensity);
    fields.Optional("fogStartDistance", fogStartDistance);
    fields.Optional("fogEndDistance", fogEndDistance);
    fields.Optional("waterMaterial", waterMaterial);
    fields.Optional("objectsMaterial", objectsMaterial);
}

REGISTER_ASSET(LevelVisualSettings);

} // namespace game
