#pragma once

#include "engine/canvas/widgets/Button.h"
#include "game/Prelude.h"
#include "game/core/routines/RoutineItem.h"
#include "game/ui/screens/ReviveTimerUI.h"
#include "game/ui/screens/UILevelScore.h"
#include "game/ui/screens/WinUI.h"

namespace game {

/// The screen of a lost level, with a restart button.
class LoseUI : public BaseEndScreenUI {
public:
    void Describe(Fields& fields) override;

    void Init() override;

    virtual void OnRestartButtonClicked();

protected:
    Ref<Button> restartButton;
};

/// A lose screen that offers a reward first, and the restart after a while.
class BaseRewardLoseUI : public LoseUI {
public:
    void Describe(Fields& fields) override;

    void Init() override;
    void Show() override;
    void Hide() override;

    virtual void OnNoThanksButtonClicked() { OnRestartButtonClicked(); }
    /// To be called once the reward has been granted.
    virtual void OnRewardedAdShown();
    virtual void OnRewardButtonClicked() = 0;

protected:
    RewardOffer offer;
};

/// A reward lose screen whose score triples when the reward is granted.
class GetX3RewardLoseUI : public BaseRewardLoseUI {
public:
    void Describe(Fields& fields) override;

    void Show() override;
    void OnRewardedAdShown() override;
    void OnRewardButtonClicked() override;

private:
    EndScreenScore score;
};

/// A lose screen that offers to revive while its timer runs.
class ReviveLoseUI : public BaseRewardLoseUI {
public:
    void Describe(Fields& fields) override;

    void Show() override;
    void OnRestartButtonClicked() override;
    void OnNoThanksButtonClicked() override;
    void OnRewardedAdShown() override;
    void OnRewardButtonClicked() override;

private:
    Ref<ReviveTimerUI> reviveTimerUI;
};

} // namespace game
