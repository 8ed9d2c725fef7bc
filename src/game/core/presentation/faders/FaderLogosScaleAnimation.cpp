/*
 * Scales a list of nodes to 1 or 0, one after another in a routine or all at once in the immediate
 * variants. Each request stops the running routine first, so a replaced callback is never reached.
 */
#include "game/core/presentation/faders/FaderLogosScaleAnimation.h"

#include "game/core/helpers/Extensions.h"

namespace game {

void FaderLogosScaleAnimation::Describe(Fields& fields) {
    fields.Required("items", items);
    fields.Optional("itemAppearTime", itemAppearTime);
    fields.Optional("itemHideTime", itemHideTime);
    fields.Optional("itemAnimationDelay", itemAnimationDelay);
    fields.Optional("itemAnimationEase", itemAnimationEase);
}

void FaderLogosScaleAnimation::Show(Callback<> callback) {
    StopRoutines();
    StartRoutine(ScaleInTurn(1, itemAppearTime, std::move(callback)));
}

void FaderLogosScaleAnimation::Hide(Callback<> callback) {
    StopRoutines();
    StartRoutine(ScaleInTurn(0, itemHideTime, std::move(callback)));
}

void FaderLogosScaleAnimation::ShowImmediately() {
    GetNode().SetActive(true);
    SetScales(1);
}

void FaderLogosScaleAnimation::HideImmediately() {
    SetScales(0);
}

// The delay precedes each item, the first included. With 5 items, a delay of 0.1 and a duration of
// 1, the last tween starts at about 0.5 seconds and the callback runs at about 1.5, when that
// tween is due to end.
Task<> FaderLogosScaleAnimation::ScaleInTurn(float scale, float duration, Callback<> callback) {
    for (const Ref<Node>& item : items) {
        co_await Delay(itemAnimationDelay);
        // Stopping a routine does not end the tweens it has started, so the item may still be
        // moving the other way.
        tween::Kill(*item);
        tween::Scale(*item, scale, duration).SetEase(itemAnimationEase);
    }
    co_await Delay(duration);
    if (callback) callback();
}

void FaderLogosScaleAnimation::SetScales(float scale) {
    StopRoutines();
    for (const Ref<Node>& item : Extensions::Shuffle(items)) {
        tween::Kill(*item);
        item->SetLocalScale(scale);
    }
}

REGISTER_COMPONENT(FaderLogosScaleAnimation);

} // namespace game
