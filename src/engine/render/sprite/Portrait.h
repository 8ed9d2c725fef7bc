#pragma once

#include "engine/render/Model.h"
#include "engine/render/sprite/Painting.h"

namespace engine {

/// A model as a sprite shows it, under studio light. It is drawn by the processor, so that a sprite can be made in the
/// middle of a pass, or with no graphics device at all.
class Portrait {
public:
    void Describe(Fields& fields);

    bool HasModel() const { return static_cast<bool>(model); }
    /// Leaves `margin` pixels free on every side, unless content says what to frame.
    void Paint(Painting& painting, float margin) const;

private:
    Asset<Model> model;
    Color tint;
    /// From how far above, and from how far round to the side of the model's front, in degrees.
    Vec2 view{20, 25};
    float roll = 0;
    float zoom = 1;
    std::optional<Vec3> focus;
    std::optional<float> span;
};

} // namespace engine
