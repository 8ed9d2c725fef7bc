#pragma once

#include "engine/canvas/Text.h"
#include "engine/canvas/widgets/Button.h"
#include "game/Prelude.h"
#include "game/ui/panels/BaseUIBehaviour.h"
#include "game/ui/screens/CoinsPulseUI.h"
#include "game/ui/screens/LevelInProgressBarUI.h"
#include "game/ui/screens/StarsUI.h"

// What the scene of end screens needs to set its widgets going, since nothing in play drives them.
namespace game {

/// Lights `count` stars whenever the screen shows.
class StarsOnShow : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnFirstFrame() override;

    Ref<BaseUIBehaviour> screen;
    Ref<StarsUI> stars;
    int count = 0;
};

/// A row of level marks: those before `current` done, `current` being played, the rest ahead. The button moves on.
class LevelProgressSample : public Component {
public:
    void Describe(Fields& fields) override;

    void SetCurrent(int value);

private:
    void OnFirstFrame() override;

    std::vector<Ref<LevelInProgressBarUI>> icons;
    int current = 0;
    Ref<Button> nextButton;
};

/// The button on its node flies `amount` coins into a counter, which counts them and jumps when they arrive.
class CoinsRewardSample : public Component {
public:
    void Describe(Fields& fields) override;

    int Coins() const { return coins; }

private:
    void OnFirstFrame() override;
    void Reward();

    Ref<Button> _button;
    Ref<Text> counter;
    Ref<CoinsPulseUI> pulse;
    int amount = 10;
    int coins = 0;
};

} // namespace game
