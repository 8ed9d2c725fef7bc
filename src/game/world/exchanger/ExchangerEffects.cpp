/*
 * Starts and stops the looping show of a working exchanger: particles, sound, a blend shape and
 * two shaking pots. The loops have no end of their own, so each Play needs a Stop. The isPlaying
 * flag makes repeated calls harmless, and the pots' resting positions are held between the two
 * calls.
 */
#include "game/world/exchanger/ExchangerEffects.h"

#include "game/core/helpers/Extensions.h"

namespace game {

namespace {

constexpr float FullWeight = 100;
constexpr float RattleTime = 0.4f;

void Rattle(Node& pot) {
    // The shake repeats until Settle kills it.
    tween::ShakePosition(pot, RattleTime, {.strength = 0.1f, .vibrato = 2}).SetLoops(Tween::Forever, LoopType::Yoyo);
}

void Settle(Node& pot, Vec3 position) {
    // The tween has to die first, or it could move the pot again after it was put back.
    tween::Kill(pot);
    pot.SetLocalPosition(position);
}

} // namespace

void ExchangerEffects::Describe(Fields& fields) {
    fields.Required("blendShape", blendShape);
    fields.Optional("blendShapeDuration", blendShapeDuration);
    fields.Required("mainPot", mainPot);
    fields.Required("endPot", endPot);
    fields.Optional("particles", particles);
    fields.Optional("sound", sound);
}

void ExchangerEffects::Play() {
    // A second Play would otherwise record a pot in mid-shake as its resting position and stack
    // another set of tweens.
    if (std::exchange(isPlaying, true)) return;
    for (const Ref<ParticleEffect>& effect : particles) effect->Play();
    if (sound) sound->Play();
    // Each pass runs to full weight and then restarts from the beginning, so the motion goes one
    // way through the shape.
    Extensions::DoBlendShape(*blendShape, FullWeight, blendShapeDuration, LoopType::Restart, Tween::Forever);
    // Resting positions must be read before the shaking starts.
    mainPotPosition = mainPot->LocalPosition();
    endPotPosition = endPot->LocalPosition();
    Rattle(*mainPot);
    Rattle(*endPot);
}

void ExchangerEffects::Stop() {
    // Without a Play before it, the stored positions hold nothing to go back to, so Stop must not
    // reach Settle.
    if (!std::exchange(isPlaying, false)) return;
    tween::Kill(*blendShape);
    // The next loop starts from this weight, and would get shorter with every exchange.
    blendShape->SetBlendShapeWeight(0);
    for (const Ref<ParticleEffect>& effect : particles) effect->Stop();
    if (sound) sound->Stop();
    Settle(*mainPot, mainPotPosition);
    Settle(*endPot, endPotPosition);
}

REGISTER_COMPONENT(ExchangerEffects);

} // namespace game
