#pragma once

#include "engine/render/effects/Effect.h"
#include "engine/render/effects/EffectLook.h"
#include "engine/render/effects/Gradient.h"

namespace engine {

/// A tapering streak that its node leaves behind. It is gone at once when the node is deactivated, so a pooled object
/// starts afresh.
class TrailRenderer final : public Effect {
public:
    void Describe(Fields& fields) override;
    std::optional<Bounds> WorldBounds() const override;
    void Draw(const View& view) override;

    bool IsEmitting() const { return emitting; }
    /// Switched off, the streak stops growing and fades. Switched on, it begins anew.
    void SetEmitting(bool value);

private:
    struct Mark {
        Vec3 position;
        double time = 0;
    };

    void OnDisabled() override { marks.clear(); }
    void OnLateFrame() override;

    bool emitting = true;
    float time = 0.25f;
    float width = 0.4f;
    EffectLook look = EffectLook::Ribbon;
    Gradient colorOverLife;
    /// Oldest first.
    std::vector<Mark> marks;
};

} // namespace engine
