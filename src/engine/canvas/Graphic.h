#pragma once

#include "engine/canvas/CanvasElement.h"

namespace engine {

/// An element that is drawn in a colour: an image or a text. Disabling it hides it.
class Graphic : public CanvasElement {
public:
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    float Alpha() const { return color.a; }
    void SetAlpha(float value) { color.a = value; }

protected:
    Color color;
};

} // namespace engine
