/*
 * Offsets a node upwards along a repeating curve, and can scale it in at the same time.
 * PlaySpawnAnimation calls SetUp, which records the resting position and scale and draws a random
 * time and height, and OnFrame then drives both movements.
 */
#include "game/world/entities/FloatingItem.h"

namespace game {

void FloatingItem::Describe(Fields& fields) {
    fields.Optional("_floatCurve", _floatCurve);
    fields.Optional("_floatTimeRange", _floatTimeRange);
    fields.Optional("_maxHeightRange", _maxHeightRange);
    fields.Optional("_spawnTime", _spawnTime);
    fields.Optional("_randomizeT", _randomizeT);
    fields.Check(_floatTimeRange.x > 0 && _floatTimeRange.y > 0, "_floatTimeRange must be above 0");
}

void FloatingItem::PlaySpawnAnimation(float delay) {
    SetUp();
    _spawnState.Delay = delay;
    _spawnState.StateEntered();
    _animating = true;
}

void FloatingItem::Disable() {
    tween::Kill(GetNode());
    SetEnabled(false);
}

void FloatingItem::OnFrame() {
    if (_animating) _spawnState.Update(Time::Delta());
    Float();
}

void FloatingItem::SetUp() {
    // exchange returns the old flag, so a second play keeps the first resting position instead of
    // taking one in mid-float.
    if (std::exchange(_initialized, true)) return;
    _startPosition = GetNode().Position();
    _animationTime = Random::Range(_floatTimeRange);
    _maxHeight = Random::Range(_maxHeightRange);

    _spawnState.TransformTarget = GetNode();
    _spawnState.AnimationTimeRange = Vec2(_spawnTime);
    _spawnState.UpdateScale = true;
    _spawnState.TargetScale = GetNode().LocalScale();
    _spawnState.SetStateEndedAction([this](TransformBaseState&) { _animating = false; });

    if (_randomizeT) _passedT = Random::Value();
    Float();
}

void FloatingItem::Float() {
    // With a drawn time of 2 s, a frame of 0.1 s adds 0.05, so 0.98 becomes 1.03 and wraps to
    // 0.03.
    _passedT += Time::Delta() / _animationTime;
    if (_passedT >= 1) _passedT -= 1;
    GetNode().SetPosition(_startPosition + axis::Up * (_maxHeight * _floatCurve.Evaluate(_passedT)));
}

REGISTER_COMPONENT(FloatingItem);

} // namespace game
