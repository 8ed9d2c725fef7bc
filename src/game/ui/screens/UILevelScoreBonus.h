#pragma once

#include "game/Prelude.h"
#include "game/ui/screens/UILevelScore.h"

namespace game {

/// A score, a bonus that multiplies it, and their total, which count up one after another.
class UILevelScoreBonus : public UILevelScore {
public:
    void Describe(Fields& fields) override;

    void SetScore(float value) override;
    void SetBonus(float value);
    void AddBonus(float value);
    void CalculateTotalScore() { total = score * bonus; }
    void ResetScore() override;
    void ResetScoreText() override;

    float Bonus() const { return bonus; }
    float Total() const { return total; }
    float TextBonus() const { return textBonus; }
    float TextTotal() const { return textTotal; }
    void SetTextBonus(float value);
    void SetTextTotal(float value);

protected:
    /// The score counts up first, then the bonus, then the total.
    Task<> AnimationRoutine(float delay) override;

private:
    Ref<Text> totalText;
    Ref<Text> bonusText;
    std::string bonusTextFormat = "F1";
    float bonusAnimationTime = 0.5f;
    float totalAnimationTime = 1;
    float delayBetweenAnimations = 0.3f;
    float bonus = 0;
    float total = 0;
    float textBonus = 0;
    float textTotal = 0;
};

} // namespace game
