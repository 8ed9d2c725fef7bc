#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

/// Questions about what the canvases show now. None of them needs anything to have been drawn.
namespace engine::canvas {

/// The screen pixels that an element's rectangle spans. Nothing outside a canvas or behind the camera.
std::optional<Rect> ScreenRect(const Node& element);
/// A screen pixel in the element's own space. Nothing where the element is scaled away or seen edge on.
std::optional<Vec2> ScreenToLocal(const Node& element, Vec2 pixel);

/// The node on which a touch at this pixel would end, or null.
Node* ElementAt(Vec2 pixel);
/// The texts on screen, without tags, from back to front.
std::vector<std::string> VisibleTexts();
/// The visible, interactable elements that a touch at their middle would reach, from back to front. Surfaces that are
/// there to be dragged, such as the joystick, are not among them.
std::vector<Ref<Node>> PressableElements();

} // namespace engine::canvas
