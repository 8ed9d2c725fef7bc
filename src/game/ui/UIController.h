#pragma once

#include "game/Prelude.h"
#include "game/core/foundation/SceneSingleton.h"
#include "game/world/resources/GameResourceType.h"

namespace game {

/// The switchboard between stations in the world and the panels that serve them, so that neither knows the other.
/// An anchor is the node whose place on the screen the answering panel follows.
class UIController final : public SceneSingleton<UIController> {
public:
    // Rewarded pedestals.

    void EnterRvZone(Node& uiPos, const Callback<>& callback) const { OnRVEnter.Raise(uiPos, callback); }
    void ExitRVZone() const { OnRVExit.Raise(); }
    void RVBought() const { OnBought.Raise(); }

    Event<Node&, const Callback<>&> OnRVEnter;
    Event<> OnRVExit;
    Event<> OnBought;

    // The wand upgrader. A timer is the seconds left and the fraction done.

    void EnterUpgradeZone(Node& uiPos, bool isClaimable) const { OnUpgraderEnter.Raise(uiPos, isClaimable); }
    void ExitUpgradeZone() const { OnUpgraderExit.Raise(); }
    void Upgrade() const { OnUpgradePressed.Raise(); }
    void SetUpgradeTimer(float time, float fill) const { OnUpgradeTimerSet.Raise(time, fill); }
    void SkipUpgrader() const { OnUpgraderSkipped.Raise(); }
    void ClaimUpgrader() const { OnUpgraderClaimed.Raise(); }

    Event<Node&, bool> OnUpgraderEnter;
    Event<> OnUpgraderExit;
    Event<> OnUpgradePressed;
    Event<float, float> OnUpgradeTimerSet;
    Event<> OnUpgraderSkipped;
    Event<> OnUpgraderClaimed;

    // Exchangers.

    void EnterExchangeZone(Node& uiPos, GameResourceType changingGameResource, GameResourceType endGameResource,
                           float exchangeRate, bool isClaimable) const {
        OnExchangerEnter.Raise(uiPos, changingGameResource, endGameResource, exchangeRate, isClaimable);
    }
    void ExitExchangeZone() const { OnExchangerExit.Raise(); }
    void Exchange(int countToExchange, int countToSpend) const {
        OnExchangerPressed.Raise(countToExchange, countToSpend);
    }
    void SetExchangeTimer(float time, float fill) const { OnExchangeTimerSet.Raise(time, fill); }
    void SkipExchanger() const { OnExchangerSkipped.Raise(); }
    void ClaimExchanger() const { OnExchangerClaimed.Raise(); }

    Event<Node&, GameResourceType, GameResourceType, float, bool> OnExchangerEnter;
    Event<> OnExchangerExit;
    Event<int, int> OnExchangerPressed;
    Event<float, float> OnExchangeTimerSet;
    Event<> OnExchangerSkipped;
    Event<> OnExchangerClaimed;

    // The faculty stand.

    void EnterChooseFacultyZone(Node& uiPos) const { OnChooseFacultyEnter.Raise(uiPos); }
    void ExitChooseFacultyZone() const { OnChooseFacultyExit.Raise(); }
    void PressedChooseFacultyZone() const { OnChooseFacultyPressed.Raise(); }

    Event<Node&> OnChooseFacultyEnter;
    Event<> OnChooseFacultyExit;
    Event<> OnChooseFacultyPressed;
};

} // namespace game
