/*
 * Extends the score with a bonus factor and their product. The setters refresh the total at once,
 * while the texts follow later, when the inherited animation entry point runs the overridden
 * routine through its three counts.
 */
#include "game/ui/screens/UILevelScoreBonus.h"

namespace game {

void UILevelScoreBonus::Describe(Fields& fields) {
    UILevelScore::Describe(fields);
    fields.Required("totalText", totalText);
    fields.Required("bonusText", bonusText);
    fields.Optional("bonusTextFormat", bonusTextFormat);
    fields.Optional("bonusAnimationTime", bonusAnimationTime);
    fields.Optional("totalAnimationTime", totalAnimationTime);
    fields.Optional("delayBetweenAnimations", delayBetweenAnimations);
    fields.Optional("bonus", bonus);
    // The total is not a field itself, so it is derived once score and bonus have been described.
    CalculateTotalScore();
}

// Keeps the total in step: a score of 100 with a bonus of 3 gives 300.
void UILevelScoreBonus::SetScore(float value) {
    score = value;
    total = bonus * value;
}

void UILevelScoreBonus::SetBonus(float value) {
    bonus = value;
    total = score * value;
}

void UILevelScoreBonus::AddBonus(float value) {
    bonus += value;
    total = bonus * score;
}

void UILevelScoreBonus::ResetScore() {
    score = 0;
    // With the bonus at 0, a new score yields a total of 0 until a bonus is set again.
    bonus = 0;
    total = 0;
}

void UILevelScoreBonus::ResetScoreText() {
    SetTextScore(0);
    SetTextBonus(0);
    SetTextTotal(0);
}

void UILevelScoreBonus::SetTextBonus(float value) {
    textBonus = value;
    bonusText->SetText(FormatFixed(value, bonusTextFormat));
}

void UILevelScoreBonus::SetTextTotal(float value) {
    textTotal = value;
    totalText->SetText(FormatFixed(value, scoreTextFormat));
}

Task<> UILevelScoreBonus::AnimationRoutine(float delay) {
    // Cleared before the score counts, so that old results do not stand beside it. With the
    // default times and a delay of 1 second, the whole run takes 4.1 seconds.
    SetTextBonus(0);
    SetTextTotal(0);
    co_await UILevelScore::AnimationRoutine(delay);
    co_await Delay(delayBetweenAnimations);
    co_await tween::To(
        *this, [this] { return textBonus; }, [this](float value) { SetTextBonus(value); }, bonus, bonusAnimationTime);
    co_await Delay(delayBetweenAnimations);
    co_await tween::To(
        *this, [this] { return textTotal; }, [this](float value) { SetTextTotal(value); }, total, totalAnimationTime);
}

REGISTER_COMPONENT(UILevelScoreBonus);

} // namespace game
