#include "engine/canvas/CanvasElement.h"

#include "engine/canvas/RectTransform.h"

namespace engine {

Rect CanvasElement::LocalRect() const {
    const RectTransform* rect = RectTransform::Of(GetNode());
    return rect ? rect->LocalRect() : Rect{};
}

} // namespace engine
