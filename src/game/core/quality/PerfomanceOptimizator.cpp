#include "game/core/quality/PerfomanceOptimizator.h"

#include <algorithm>
#include <vector>

#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"

namespace game {

namespace {
/// How much of each new frame's duration the smoothed one takes.
constexpr float Smoothing = 0.1f;
} // namespace

void PerfomanceOptimizator::QualitySettingsData::Describe(Fields& fields) {
    fields.Optional("renderScale", renderScale);
    fields.Optional("showShadows", showShadows);
    fields.Optional("waterMaterial", waterMaterial);
    fields.Optional("enablePostProcessing", enablePostProcessing);
}

void PerfomanceOptimizator::Describe(Fields& fields) {
    fields.Optional("directionalLight", directionalLight);
    fields.Optional("waterRenderer", waterRenderer);
    fields.Optional("calculaionDelay", calculaionDelay);
    fields.Optional("calculaionTime", calculaionTime);
    fields.Optional("requiredFPSHighQuality", requiredFPSHighQuality);
    fields.Required("lowQualitySettings", lowQualitySettings);
    fields.Required("highQualitySettings", highQualitySettings);
}

void PerfomanceOptimizator::OnFirstFrame() {
    StartRoutine(Calculate());
}

Task<> PerfomanceOptimizator::Calculate() {
    // The display value starts at 60 a second and follows every frame smoothly from the first on, as a frame counter
    // would: by the time the measuring starts it tells the level's own pace, not the 60 that it started from. A frame
    // that hitched, such as one that loaded something, counts no longer than game time lets a frame be.
    float smoothedDuration = 1.0f / 60;
    const auto follow = [&smoothedDuration] {
        smoothedDuration += (std::min(Time::UnscaledDelta(), Time::MaxDelta) - smoothedDuration) * Smoothing;
    };

    const double measureFrom = Time::Realtime() + calculaionDelay;
    while (Time::Realtime() < measureFrom) {
        co_await NextFrame();
        follow();
    }

    std::vector<int> samples;
    const double end = Time::Realtime() + calculaionTime;
    while (Time::Realtime() < end) {
        co_await NextFrame();
        follow();
        if (smoothedDuration > 0) samples.push_back(static_cast<int>(1 / smoothedDuration));
    }

    float sum = 0;
    for (const int sample : samples) sum += static_cast<float>(sample);
    averageFPS = samples.empty() ? 0 : sum / static_cast<float>(samples.size());
    Log::Info("PerfomanceOptimizator - AverageFPS: {}", averageFPS);
    if (averageFPS > requiredFPSHighQuality) {
        Apply(highQualitySettings);
        Log::Info("PerfomanceOptimizator - SetHighQuality");
    } else {
        Apply(lowQualitySettings);
        Log::Info("PerfomanceOptimizator - SetLowQuality");
    }
}

void PerfomanceOptimizator::Apply(const QualitySettingsData& settings) {
    if (directionalLight) directionalLight->shadows = settings.showShadows;
    if (waterRenderer && settings.waterMaterial) waterRenderer->SetSharedMaterial(settings.waterMaterial);
}

REGISTER_COMPONENT(PerfomanceOptimizator);

} // namespace game
