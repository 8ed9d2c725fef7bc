#pragma once

#include "engine/render/Atmosphere.h"
#include "game/Prelude.h"

namespace game {

/// A look that `VisualSettingChanger` can give to a level. A material that is left out stays as the scene has it.
struct LevelVisualSettings {
    static constexpr std::string_view Folder = "looks";

    void Describe(Fields& fields);

    Asset<Material> skyboxMaterial;
    Color shadowColor{107 / 255.0f, 122 / 255.0f, 160 / 255.0f, 1};
    Color lightColor = Color::White();
    float lightIntensity = 1;
    bool enableFog = false;
    Color fogColor{0.5f, 0.5f, 0.5f, 1};
    /// Not applied: a scene keeps its own.
    FogMode fogMode = FogMode::Linear;
    float fogDensity = 0.01f;
    float fogStartDistance = 0;
    float fogEndDistance = 200;
    Asset<Material> waterMaterial;
    Asset<Material> objectsMaterial;
};

} // namespace game
