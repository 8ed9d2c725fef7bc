#pragma once

#include "engine/canvas/widgets/Button.h"
#include "engine/particles/ParticleEffect.h"
#include "game/Prelude.h"
#include "game/core/routines/RoutineItem.h"
#include "game/ui/panels/AnimatedPanelsScreenUI.h"
#include "game/ui/screens/UILevelScore.h"

namespace game {

/// What the reward screens of a win and a loss share: a reward button, and a way past it that shows after a while.
/// Its fields are its screen's own.
struct RewardOffer {
    void Describe(Fields& fields);
    void Subscribe(Component& owner, Callback<> onReward, Callback<> onNoThanks) const;
    /// Offers the reward and hides `onward`; the way past shows after `noThanksButtonShowDelay`.
    void Show(Component& owner, Button& onward);
    void Hide() const { rewardButton->SetInteractable(false); }
    /// The reward has been granted: only `onward` stays.
    void Granted(Button& onward);

    Ref<Button> rewardButton;
    Ref<Button> noThanksButton;
    float noThanksButtonShowDelay = 4;
    RoutineItem _noThanksDelay;
};

/// The base of the screens that end a level.
class BaseEndScreenUI : public AnimatedPanelsScreenUI {};

/// The screen of a won level, with a continue and a restart button.
class WinUI : public BaseEndScreenUI {
public:
    void Describe(Fields& fields) override;

    void Init() override;
    void Show() override;
    void Hide() override;

    virtual void OnContinueButtonClicked();
    virtual void OnRestartButtonClicked();

protected:
    Ref<Button> continueButton;
    Ref<Button> restartButton;
    std::vector<Ref<ParticleEffect>> effects;
};

/// A win screen that offers a reward first, and a way past it after a while.
class BaseRewardWinUI : public WinUI {
public:
    void Describe(Fields& fields) override;

    void Init() override;
    void Show() override;
    void Hide() override;

    virtual void NoThanksButtonClicked();
    /// To be called once the reward has been granted.
    virtual void OnRewardedAdShown();
    virtual void OnRewardButtonClicked() = 0;

protected:
    RewardOffer offer;
};

/// A reward win screen whose score triples when the reward is granted.
class GetX3RewardWinUI : public BaseRewardWinUI {
public:
    void Describe(Fields& fields) override;

    void Show() override;
    void NoThanksButtonClicked() override;
    void OnRewardedAdShown() override;
    void OnRewardButtonClicked() override;

private:
    EndScreenScore score;
};

/// A win screen that counts its score up.
class GetRewardWinUI : public WinUI {
public:
    void Describe(Fields& fields) override;

    void Show() override;

private:
    EndScreenScore score;
};

/// Shows or hides a button's node, and lets it take touches or not.
void ShowButton(Button& button, bool shown);

} // namespace game
