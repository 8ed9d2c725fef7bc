#pragma once

#include "engine/audio/SoundEmitter.h"
#include "game/Prelude.h"
#include "game/core/foundation/SceneSingleton.h"
#include "game/core/helpers/FixedSizedQueue.h"
#include "game/world/resources/GameResourceType.h"

namespace game {

class ISaveLoadService;

/// What the player carries. Every change goes into the save as well.
class PlayerResourcesHolder final : public SceneSingleton<PlayerResourcesHolder> {
public:
    void Describe(Fields& fields) override;
    void Construct(ISaveLoadService& saveLoadService) { _saveLoadService = &saveLoadService; }

    /// `startup` adds without a sound.
    void AddResources(GameResourceType gameResource, float count, bool startup);
    /// Takes all of `count` or nothing.
    bool TrySpend(GameResourceType gameResource, int count);
    void ClearAll();

    /// A kind that was never gained has no entry.
    const std::map<GameResourceType, float>& GatheredResources() const { return _gatheredResources; }
    /// 0 for a kind that was never gained.
    float Total(GameResourceType gameResource) const;

    /// With the new total.
    Event<GameResourceType, float> RecourceAmountChanged;
    /// The last three different kinds gained.
    FixedSizedQueue<GameResourceType> LastThreeResource{3};

private:
    void OnFirstFrame() override;
    void Publish(GameResourceType gameResource, float total);
    /// Rises in pitch for as long as a streak of gaining, or of spending, lasts.
    void PlayItemSound(bool isSpending);
    Task<> PitchWindow();

    std::vector<GameResourceType> notToDropFromAd;
    Ref<SoundEmitter> _itemSound;

    std::map<GameResourceType, float> _gatheredResources;
    TaskHandle pickupSoundPitchRoutine;
    /// Seconds until the streak is over.
    float delay = 0;
    /// The streak is one of spending.
    bool _throw = false;
    ISaveLoadService* _saveLoadService = nullptr;
};

} // namespace game
