/*
 * Shrinks the clip handed to it to the overlap with its own rectangle on screen.
 */
#include "engine/canvas/Clip.h"

#include "engine/canvas/Projection.h"

namespace engine {

void Clip::Modify(Appearance& appearance) const {
    appearance.clip = Intersection(appearance.clip, ProjectRect(appearance.toClip, appearance.rect).value_or(Rect{}));
}

REGISTER_COMPONENT(Clip);

} // namespace engine
