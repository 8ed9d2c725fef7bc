/*
 * Shows the health as beans in a chest and swings the lid at full and at zero. A swing is held in
 * _currentState, and OnFrame advances it until it is done and then switches itself off.
 */
#include "game/world/sources/BeanChestHitAnimation.h"

#include "game/world/animation/StateGroup.h"

namespace game {

void BeanChestHitAnimation::Describe(Fields& fields) {
    SourceLook::Describe(fields);
    fields.Optional("_beans", _beans);
    fields.Required("_openChestState", _openChestState);
    fields.Required("_closeChestState", _closeChestState);
    CheckTargets(fields, {&_openChestState, 1});
    CheckTargets(fields, {&_closeChestState, 1});
}

void BeanChestHitAnimation::OnFirstFrame() {
    SourceLook::OnFirstFrame();
    // Sets the full look at once and gives OnFrame a state to advance.
    OnHpChanged(StartHp());
}

void BeanChestHitAnimation::OnFrame() {
    SetEnabled(!UpdateAll({_currentState, 1}));
}

void BeanChestHitAnimation::OnHpChanged(int newHp) {
    // With 5 beans, the hit from 5 to 4 hides bean 4, the last.
    if (newHp < std::ssize(_beans)) _beans[newHp]->SetActive(false);
    if (newHp == StartHp()) {
        SwingLid(_openChestState);
        for (const Ref<Node>& bean : _beans) bean->SetActive(true);
    } else if (newHp == 0) {
        SwingLid(_closeChestState);
    }
}

void BeanChestHitAnimation::SwingLid(TransformScaleState& state) {
    // Starting from the present angle lets a swing that is cut short turn back without a jump.
    state.StartRotation = EulerAngles(state.TransformTarget->LocalRotation());
    state.StateEntered();
    _currentState = &state;
    SetEnabled(true);
}

REGISTER_COMPONENT(BeanChestHitAnimation);

} // namespace game
