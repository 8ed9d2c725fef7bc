#pragma once

#include "engine/render/Drawable.h"

namespace engine {

/// What particles, sprites, lines, trails and telegraphs have in common: a tint, a way of blending and a place in the
/// order of drawing.
class Effect : public Drawable {
public:
    /// The order of what lies on the ground, which is drawn before whatever floats above it.
    static constexpr int GroundOrder = -10;

    void Describe(Fields& fields) override;
    int DrawOrder() const override { return order; }

    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }

protected:
    /// The bounds of an effect that has nothing to show: no camera sees them.
    static constexpr Bounds Nowhere{{0, -1e9f, 0}, {0, 0, 0}};

    /// A box that grows to hold one ball after another.
    class Extent {
    public:
        void Add(Vec3 center, float radius);
        /// `Nowhere` while nothing has been added.
        Bounds ToBounds() const { return min.x <= max.x ? Bounds::FromCorners(min, max) : Nowhere; }

    private:
        Vec3 min{INFINITY};
        Vec3 max{-INFINITY};
    };

    Color color;
    /// From 0, covering what lies behind, to 1, adding light to it.
    float glow = 0;
    int order = 0;
};

} // namespace engine
