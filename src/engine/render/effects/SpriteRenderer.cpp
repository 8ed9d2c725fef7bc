/*
 * Draws one quad centred on its node, sized by `size` and the node's scale and turned by `facing`,
 * then painted with the sprite or, without one, the look.
 */
#include "engine/render/effects/SpriteRenderer.h"

#include "engine/render/effects/EffectPainter.h"

namespace engine {

REGISTER_COMPONENT(SpriteRenderer);

void SpriteRenderer::Describe(Fields& fields) {
    fields.Optional("sprite", sprite);
    fields.Optional("look", look);
    fields.Optional("facing", facing);
    fields.Optional("size", size);
    // Needs `facing` to be read already, and comes before the base describes its own fields.
    if (facing == SpriteFacing::Ground) order = GroundOrder;
    Effect::Describe(fields);
}

std::optional<Bounds> SpriteRenderer::WorldBounds() const {
    const Vec3 scale = glm::abs(GetNode().WorldScale());
    // Half the diagonal times the largest scale covers every facing: a size of 1 by 1 at scale 2
    // reaches 1.41.
    return Bounds{GetNode().Position(), Vec3(Length(size) / 2 * std::max({scale.x, scale.y, scale.z}))};
}

void SpriteRenderer::Draw(const View& view) {
    const Mat4& world = GetNode().WorldMatrix();
    Vec3 right = world[0];
    Vec3 up = world[facing == SpriteFacing::Ground ? 2 : 1];
    // Only the lengths of the node's axes are kept, so its scale counts and its rotation does not.
    if (facing == SpriteFacing::Camera) {
        right = view.right * Length(right);
        up = view.up * Length(up);
    }

    EffectPainter& painter = Global<EffectPainter>();
    painter.AddQuad(GetNode().Position(), right * (size.x / 2), up * (size.y / 2), color);
    if (sprite) {
        painter.Paint(view, *sprite, glow);
    } else {
        painter.Paint(view, look, glow);
    }
}

} // namespace engine
