#pragma once

#include "game/Prelude.h"
#include "game/core/foundation/SceneSingleton.h"

namespace game {

/// Bursts coins out of a point on the screen and flies them into a counter. The coins come from the scene's pool.
class CoinsAnimator : public SceneSingleton<CoinsAnimator> {
public:
    static constexpr int DefaultCoins = 10;

    void Describe(Fields& fields) override;

    /// `spawnPosition` is a point of the screen, as a screen element's position is. `onComplete` runs once, when the
    /// last coin has arrived; also when the pool had none to give.
    void Animate(Vec3 spawnPosition, Callback<> onComplete) {
        Animate(spawnPosition, DefaultCoins, std::move(onComplete));
    }
    void Animate(Vec3 spawnPosition, int particlesAmount, Callback<> onComplete);

private:
    Task<> AnimationRoutine(Vec3 spawnPosition, int particlesAmount, Callback<> onComplete);
    Task<> CoinRoutine(Ref<Node> coin, Vec3 spawnPosition, int index);

    Ref<Node> target;
    Template coinTemplate;
    /// In units of a screen 1080 wide, as the speed is.
    float radius = 200;
    /// Real time before the first coin.
    float delayTime = 0;
    float popUpTime = 0.3f;
    float moveDelay = 0.1f;
    Ease popupEase = Ease::OutCubic;
    Ease moveEase = Ease::InCubic;
    float moveSpeed = 1000;
};

} // namespace game
