#pragma once

#include "engine/render/Sprite.h"
#include "engine/render/effects/Effect.h"
#include "engine/render/effects/EffectLook.h"

namespace engine {

/// How a sprite is turned: lying in its node's ground plane with its top forward, standing in its node's upright
/// plane, or always to the camera.
enum class SpriteFacing { Ground, Upright, Camera };

/// A tinted picture in the world, centred on its node: a mark on the ground, a sign or a halo.
class SpriteRenderer final : public Effect {
public:
    void Describe(Fields& fields) override;
    std::optional<Bounds> WorldBounds() const override;
    void Draw(const View& view) override;

    /// Without one, the look is shown.
    Asset<Sprite> sprite;

private:
    EffectLook look = EffectLook::Dot;
    SpriteFacing facing = SpriteFacing::Ground;
    Vec2 size{1};
};

} // namespace engine
