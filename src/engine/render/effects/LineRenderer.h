#pragma once

#include "engine/render/Material.h"
#include "engine/render/effects/Effect.h"
#include "engine/render/effects/EffectLook.h"

namespace engine {

/// A band through some points that faces the camera, with an optional second pattern running along it. It is switched
/// on and off with `SetEnabled`.
class LineRenderer final : public Effect {
public:
    void Describe(Fields& fields) override;
    std::optional<Bounds> WorldBounds() const override;
    void Draw(const View& view) override;

    /// In the world. The points move with the node; there are at least two.
    Vec3 Point(std::size_t index) const;
    void SetPoint(std::size_t index, Vec3 position);

    /// The x scales of "_MainTex" and "_Noise" say how often the look and the noise repeat from end to end.
    Material& OwnMaterial() { return material; }

private:
    void PaintBand(const View& view, EffectLook pattern, float bandWidth, Color tint, float repeats) const;

    std::vector<Vec3> points{Vec3(0), axis::Forward};
    EffectLook look = EffectLook::Beam;
    float width = 0.3f;
    /// In repeats a second, from the first point toward the last.
    float scroll = 0;
    Color noiseColor;
    float noiseWidth = 0;
    Material material;
};

} // namespace engine
