#pragma once

#include "game/Prelude.h"
#include "game/core/foundation/SceneSingleton.h"
#include "game/world/stations/StationTimer.h"

namespace game {

class IGameFactory;
class ISaveLoadService;

/// How many seconds it takes to reach a wand level.
struct WandUpgradeTime {
    int wandLevel = 0;
    float upgradeTime = 0;

    void Describe(Fields& fields);
};

/// The station that raises the wand by one level, given time. The HUD's panel knows the price and takes it.
class WandUpgrade final : public SceneSingleton<WandUpgrade> {
public:
    void Describe(Fields& fields) override;
    void Construct(IGameFactory& gameFactory, ISaveLoadService& saveLoadService);

    void EnterZone(Node& buttonPos) const;
    void ExitZone() const;

    const StationTimer& Timer() const { return timer; }
    /// The whole wait for the next level; none for a level that has no row.
    float NextUpgradeTime() const;

private:
    void OnFirstFrame() override;
    void OnUpgradePressed();
    void OnClaim();
    void OnSkipped();
    void FinishSkip();
    void RaiseLevel();
    void WriteRecord() const;

    std::vector<WandUpgradeTime> wandUpgradeTimes;

    StationTimer timer;
    IGameFactory* _gameFactory = nullptr;
    ISaveLoadService* _saveLoadService = nullptr;
};

} // namespace game
