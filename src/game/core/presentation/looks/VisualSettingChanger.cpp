/*
 * Picks a look by scene number or at random and copies it into the scene: the shared Atmosphere,
 * then the light and the water renderer where they are set, and last the objects' material, which
 * goes out through OnSettingsApply.
 */
#include "game/core/presentation/looks/VisualSettingChanger.h"

namespace game {

void VisualSettingChanger::Describe(Fields& fields) {
    fields.Optional("directionalLight", directionalLight);
    fields.Optional("waterMeshRenderer", waterMeshRenderer);
    fields.Optional("randomSettings", randomSettings);
    fields.Optional("levelsVisualSettings", levelsVisualSettings);
}

const LevelVisualSettings* VisualSettingChanger::GetSettings(int sceneId) const {
    const int count = static_cast<int>(levelsVisualSettings.size());
    if (count == 0) return nullptr;
    // With 3 looks, scene 3 gives (0 + 6 - 1) % 3 = 2 and scene 4 gives (1 + 6 - 1) % 3 = 0.
    // Adding twice the count keeps the sum positive for a sceneId of 0 or below, where % can leave
    // a negative remainder.
    const int index = randomSettings ? Random::IntBelow(0, count) : (sceneId % count + 2 * count - 1) % count;
    return levelsVisualSettings[static_cast<std::size_t>(index)].Get();
}

void VisualSettingChanger::SetVisualSettings(int sceneId) const {
    // Looked up once and kept, since with randomSettings each call of GetSettings draws again.
    const LevelVisualSettings* look = GetSettings(sceneId);
    if (!look) return;

    Atmosphere& air = Atmosphere::Current();
    if (look->skyboxMaterial) air.sky = look->skyboxMaterial;
    air.shadeColor = look->shadowColor;
    // Written in either case, so a look without fog also turns off fog that was on.
    air.fog.enabled = look->enableFog;
    if (look->enableFog) {
        air.fog.color = look->fogColor;
        air.fog.density = look->fogDensity;
        air.fog.start = look->fogStartDistance;
        air.fog.end = look->fogEndDistance;
    }
    if (directionalLight) {
        directionalLight->color = look->lightColor;
        directionalLight->intensity = look->lightIntensity;
    }
    if (look->waterMaterial && waterMeshRenderer) waterMeshRenderer->SetSharedMaterial(look->waterMaterial);
    if (look->objectsMaterial) OnSettingsApply.Raise(look->objectsMaterial);
}

REGISTER_COMPONENT(VisualSettingChanger);

} // namespace game
