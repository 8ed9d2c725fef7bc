/*
 * Hooks Step to the animator's event and plays the sound unless one has just played.
 */
#include "game/player/feedback/PlayerStepSound.h"

#include "engine/animation/Animator.h"

namespace game {

void PlayerStepSound::Describe(Fields& fields) {
    fields.Required("_stepSound", _stepSound);
    fields.Check(GetComponent<Animator>(), "footsteps need an Animator on their node");
}

void PlayerStepSound::Step() {
    constexpr float ShortestGap = 0.2f;
    // Steps at 0, 0.1 and 0.25 seconds play the first and third: a dropped step does not prolong
    // the gap.
    if (std::exchange(delay, true)) return;
    _stepSound->Play();
    After(ShortestGap, [this] { delay = false; });
}

void PlayerStepSound::OnFirstFrame() {
    RequireComponent<Animator>().OnEvent("Step").Subscribe(*this, &PlayerStepSound::Step);
}

REGISTER_COMPONENT(PlayerStepSound);

} // namespace game
