#pragma once

#include "game/core/foundation/SceneSingleton.h"

namespace game {

class BaseEnemy;
class IRLTimer;
class ISaveLoadService;
class LuckyPotion;

/// The lucky potion on the HUD. While its boost runs, every ordinary drop gives one item more.
class LuckyPotionController final : public SceneSingleton<LuckyPotionController> {
public:
    void Describe(Fields& fields) override;
    void Construct(ISaveLoadService& saveLoadService) { _saveLoadService = &saveLoadService; }

    bool BoostActivated() const { return _boostActivated; }
    /// The same, and false where there is no HUD.
    static bool IsBoostRunning() { return HasInstance() && Instance()->BoostActivated(); }
    void OnRwUsed();
    void OnTimerEnd();

    // A potion that an enemy leaves behind starts the boost for free.
    bool DropChance() const;
    void TryDropPotion(const BaseEnemy& enemy);
    void CreatePotionDrop(const BaseEnemy& enemy);
    void OnPotionUsed(LuckyPotion& potion);

private:
    /// Ahead of the timer, which may find in its first frame that the boost has run out.
    int ExecutionOrder() const override { return -1; }
    void OnFirstFrame() override;
    void SetBoost(bool value);
    Task<> RestFromDrops();

    Template _potionTemplate;
    /// In per cent.
    float _dropChance = 0;
    Ref<IRLTimer> _timer;
    Ref<Node> potionSprite;
    /// Sparkles on the canvas, shown while the boost is off.
    std::vector<Ref<Node>> particles;
    Ref<Node> timerText;
    Ref<Node> watchAdText;

    bool _boostActivated = false;
    bool _isDelayed = false;

    ISaveLoadService* _saveLoadService = nullptr;
};

} // namespace game
