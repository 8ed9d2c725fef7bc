/*
 * Holds two shared tweens, a fade that also switches input and an endless shake of place and angle
 * together.
 */
#include "game/progression/wardrobe/WardrobeMotions.h"

namespace game::WardrobeMotions {

namespace {
constexpr float FadeTime = 0.5f;
constexpr float RattleDelay = 2;
constexpr float RattleTime = 0.6f;
} // namespace

void Fade(CanvasGroup& group, bool isShown) {
    group.SetTakesInput(isShown);
    // Ends a fade that still runs; a quick show and hide would otherwise leave two tweens writing
    // one alpha.
    tween::Kill(group);
    tween::Fade(group, isShown ? 1 : 0, FadeTime);
}

void Rattle(Node& node) {
    tween::Sequence(node)
        .Append(tween::ShakePosition(node, RattleTime, {.strength = 8, .vibrato = 8, .randomness = 120}))
        .Join(tween::ShakeRotation(node, RattleTime, {.strength = 5, .vibrato = 8, .randomness = 90}))
        .SetDelay(RattleDelay)
        .SetLoops(Tween::Forever);
}

} // namespace game::WardrobeMotions
