#pragma once

#include "engine/render/Material.h"
#include "game/Prelude.h"

namespace engine {
class Light;
class MeshRenderer;
} // namespace engine

namespace game {

/// Measures the frame rate once, shortly after the level starts, and picks its shadows and water by it.
class PerfomanceOptimizator final : public Component {
public:
    /// Only the shadows and the water are put in force; the other two are kept for the designers.
    struct QualitySettingsData {
        float renderScale = 1;
        bool showShadows = true;
        Asset<Material> waterMaterial;
        bool enablePostProcessing = false;

        void Describe(Fields& fields);
    };

    void Describe(Fields& fields) override;

    /// The average of the last measurement; 0 until one has ended.
    float AverageFPS() const { return averageFPS; }

private:
    void OnFirstFrame() override;
    Task<> Calculate();
    void Apply(const QualitySettingsData& settings);

    Ref<Light> directionalLight;
    Ref<MeshRenderer> waterRenderer;
    float calculaionDelay = 0.5f;
    float calculaionTime = 0.25f;
    float requiredFPSHighQuality = 50;
    QualitySettingsData lowQualitySettings;
    QualitySettingsData highQualitySettings;
    float averageFPS = 0;
};

} // namespace game
