#pragma once

#include "engine/canvas/CanvasGroup.h"
#include "game/Prelude.h"

/// The animations that the wardrobe's screen elements share.
namespace game::WardrobeMotions {

/// Fades a group in or out. It takes touches, or lets them through, from this moment on.
void Fade(CanvasGroup& group, bool isShown);
/// Rattles a node for ever, after a short wait.
void Rattle(Node& node);

} // namespace game::WardrobeMotions
