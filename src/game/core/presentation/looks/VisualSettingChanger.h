#pragma once

#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "game/Prelude.h"
#include "game/core/foundation/SceneSingleton.h"
#include "game/core/presentation/looks/LevelVisualSettings.h"

namespace game {

/// Gives the level one of a list of looks, when it is asked to.
class VisualSettingChanger final : public SceneSingleton<VisualSettingChanger> {
public:
    void Describe(Fields& fields) override;

    void SetVisualSettings(int sceneId) const;
    /// Scenes count from 1 and go round the list. Null when that is empty.
    const LevelVisualSettings* GetSettings(int sceneId) const;

    /// With the look's material for objects, if it has one.
    Event<const Asset<Material>&> OnSettingsApply;

private:
    Ref<Light> directionalLight;
    Ref<MeshRenderer> waterMeshRenderer;
    bool randomSettings = false;
    std::vector<Asset<LevelVisualSettings>> levelsVisualSettings;
};

} // namespace game
