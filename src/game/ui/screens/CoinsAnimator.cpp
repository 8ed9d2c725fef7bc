/*
 * Runs each coin burst as a coroutine: after a delay it draws coins from the pool and gives each
 * its own routine, which pops the coin out, flies it to the target and returns it. The burst waits
 * for all of them before calling back. Distances and speed scale with the screen's width, so
 * timing stays alike.
 */
#include "game/ui/screens/CoinsAnimator.h"

#include "engine/canvas/Canvas.h"
#include "engine/platform/Screen.h"
#include "game/core/pools/PoolObject.h"

namespace game {

namespace {

/// Screen pixels to one unit of a screen 1080 wide.
float WidthScale() {
    return static_cast<float>(Screen::Width()) / Canvas::ReferenceSize.x;
}

} // namespace

void CoinsAnimator::Describe(Fields& fields) {
    fields.Required("target", target);
    fields.Required("coinTemplate", coinTemplate);
    fields.Optional("radius", radius);
    fields.Optional("delayTime", delayTime);
    fields.Optional("popUpTime", popUpTime);
    fields.Optional("moveDelay", moveDelay);
    fields.Optional("popupEase", popupEase);
    fields.Optional("moveEase", moveEase);
    fields.Optional("moveSpeed", moveSpeed);
    fields.Check(moveSpeed > 0, "moveSpeed must be above 0");
}

void CoinsAnimator::Animate(Vec3 spawnPosition, int particlesAmount, Callback<> onComplete) {
    StartRoutine(AnimationRoutine(spawnPosition, particlesAmount, std::move(onComplete)));
}

// Parameters are taken by value, since they must outlive the caller's scope across the waits.
Task<> CoinsAnimator::AnimationRoutine(Vec3 spawnPosition, int particlesAmount, Callback<> onComplete) {
    co_await DelayRealtime(delayTime);
    std::vector<Task<>> coins;
    for (int i = 0; i < particlesAmount; ++i) {
        auto* coin = PoolManager::Instance()->ReuseObject<PoolObject>(coinTemplate, *target);
        if (!coin) {
            Log::Warning("CoinsAnimator: the pool of {} has no coin left", coinTemplate.Name());
            // Coins already out still fly, and `onComplete` still runs.
            break;
        }
        coin->GetNode().SetPosition(spawnPosition);
        coins.push_back(CoinRoutine(coin->GetNode(), spawnPosition, i));
    }
    co_await WhenAll(std::move(coins));
    if (onComplete) onComplete();
}

Task<> CoinsAnimator::CoinRoutine(Ref<Node> coin, Vec3 spawnPosition, int index) {
    // One more frame for each coin, so that they leave one after another.
    for (int frame = 0; frame <= index; ++frame) co_await NextFrame();

    // On a screen 540 wide the scale is 0.5, so a radius of 200 reaches 100 pixels.
    const Vec2 scatter = Random::InsideUnitCircle() * radius * WidthScale();
    const Vec3 popped = spawnPosition + Vec3(scatter, 0);
    co_await tween::Move(*coin, popped, popUpTime).SetEase(popupEase);

    // Not awaited: by default it takes 0.6 seconds, alongside the pause and the flight.
    tween::Scale(*coin, 1, 2 * popUpTime).From(Vec3(1.25f)).SetEase(Ease::OutElastic);
    co_await Delay(moveDelay);
    const Vec3 destination = target->Position();
    const float seconds = glm::distance(coin->Position(), destination) / (moveSpeed * WidthScale());
    co_await tween::Move(*coin, destination, seconds).SetEase(moveEase);

    // After a short flight the scale tween may still run; left alive, it would undo the reset
    // below on a pooled coin.
    tween::Kill(*coin);
    coin->SetLocalScale(1);
    coin->RequireComponent<PoolObject>().Destroy();
}

REGISTER_COMPONENT(CoinsAnimator);

} // namespace game
