#pragma once

#include "engine/render/effects/Effect.h"

namespace engine {

class EffectPainter;

/// An outlined area on the ground ahead of its node, which fills from the node outward to warn of an attack. It is
/// shown and hidden with its node.
class Telegraph : public Effect {
public:
    Telegraph();

    void Describe(Fields& fields) override;
    std::optional<Bounds> WorldBounds() const override;
    void Draw(const View& view) override;

    float FillAmount() const { return fillAmount; }
    /// From 0 to 1; other values count as the nearest of these.
    void SetFillAmount(float value) { fillAmount = Clamp01(value); }

protected:
    /// A point of the area, as x and z from the node. `across` runs from 0 at the left to 1 at the right, and `along`
    /// from 0 at the node to 1 at the far edge.
    virtual Vec2 AreaPoint(float across, float along) const = 0;
    /// How many straight pieces the far edge is made of.
    virtual int Segments() const = 0;

private:
    /// The node's scale is left out: the area shows a reach in world units.
    Vec3 WorldPoint(float across, float along) const;
    void AddBand(EffectPainter& painter, float from, float to, float fromAlpha, float toAlpha) const;
    void AddEdge(EffectPainter& painter, float along, Color tint) const;
    void AddStroke(EffectPainter& painter, Vec3 from, Vec3 to, Color tint) const;

    float fillAmount = 0;
};

/// A slice of a circle, centred on the node's forward axis.
class ArcTelegraph final : public Telegraph {
public:
    void Describe(Fields& fields) override;

    /// The whole angle in degrees, up to 360.
    void SetShape(float newAngle, float newRadius);

private:
    Vec2 AreaPoint(float across, float along) const override;
    int Segments() const override;

    float angle = 60;
    float radius = 3;
};

/// A straight lane.
class LineTelegraph final : public Telegraph {
public:
    void Describe(Fields& fields) override;

private:
    Vec2 AreaPoint(float across, float along) const override { return {(across - 0.5f) * width, along * length}; }
    int Segments() const override { return 1; }

    float length = 8;
    float width = 1;
};

} // namespace engine
