/*
 * Pops up a notice, holds it for a while and folds it away. Both kinds of notice go through Show,
 * which starts Announce as a task, so the caller returns before the animation has ended.
 */
#include "game/world/stations/ClaimNotification.h"

#include "game/Game.h"
#include "game/core/application/IStartupFactory.h"

namespace game {

namespace {
constexpr float GrowTime = 0.4f;
constexpr float FoldTime = 0.3f;
} // namespace

void ClaimNotification::Describe(Fields& fields) {
    fields.Required("exchangeIcon", exchangeIcon);
    fields.Required("exchangeNotification", exchangeNotification);
    fields.Required("upgradeNotification", upgradeNotification);
    fields.Optional("waitTime", waitTime);
    fields.Optional("startScaleCurve", startScaleCurve);
    fields.Optional("endScaleCurve", endScaleCurve);
    fields.Optional("sound", sound);
}

void ClaimNotification::ShowExchange(GameResourceType type) {
    exchangeIcon->SetSprite(_startupFactory->GameResourceModelsPool().IconOf(type));
    Show(*exchangeNotification);
}

Task<> ClaimNotification::Announce(Ref<Node> target) {
    co_await WaitUntil([] { return IsLevelReady(); });
    // An earlier notice would fold this one away before its time.
    tween::Kill(*target);
    target->SetActive(true);
    if (sound) sound->Play();
    // With the default waitTime a notice lasts 0.4 + 3 + 0.3 = 3.7 seconds.
    tween::Sequence(*target)
        .Append(tween::Scale(*target, 1, GrowTime).SetEase(startScaleCurve))
        .AppendInterval(waitTime)
        .Append(tween::ScaleY(*target, 0, FoldTime).SetEase(endScaleCurve))
        .OnComplete(*target, [target] {
            target->SetActive(false);
            // The fold flattens only Y and leaves X and Z at 1. Clearing all three lets the next
            // notice grow evenly from nothing.
            target->SetLocalScale(Vec3(0));
        });
}

REGISTER_COMPONENT(ClaimNotification);

} // namespace game
