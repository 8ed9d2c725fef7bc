/*
 * Formats a score and animates its text from 0 up to the stored value. The score itself and the
 * number on display are kept apart, so the tween can move the second towards the first.
 */
#include "game/ui/screens/UILevelScore.h"

#include <charconv>

#include <fmt/core.h>

namespace game {

// "F2" turns 3.14159 into "3.14". A format without a leading F or a readable number gives no
// decimals, and the count is held between 0 and 9.
std::string FormatFixed(float value, std::string_view format) {
    int decimals = 0;
    if (format.size() > 1 && (format[0] == 'F' || format[0] == 'f'))
        std::from_chars(format.data() + 1, format.data() + format.size(), decimals);
    return fmt::format("{:.{}f}", value, std::clamp(decimals, 0, 9));
}

void UILevelScore::Describe(Fields& fields) {
    fields.Required("scoreText", scoreText);
    fields.Optional("scoreImage", scoreImage);
    fields.Optional("scoreTextFormat", scoreTextFormat);
    fields.Optional("scoreAnimationTime", scoreAnimationTime);
    fields.Optional("score", score);
}

void UILevelScore::SetTextScore(float value) {
    textScore = value;
    scoreText->SetText(FormatFixed(value, scoreTextFormat));
}

void UILevelScore::AnimateScore(float delay) {
    _animation.Stop();
    // A count cut short would otherwise go on writing its old numbers over the new count.
    tween::Kill(*this);
    _animation = StartRoutine(AnimationRoutine(delay));
}

// The target score is read when the tween is built, after the delay.
Task<> UILevelScore::AnimationRoutine(float delay) {
    SetTextScore(0);
    co_await Delay(delay);
    co_await tween::To(
        *this, [this] { return textScore; }, [this](float value) { SetTextScore(value); }, score, scoreAnimationTime);
}

void EndScreenScore::Describe(Fields& fields) {
    fields.Required("score", score);
    fields.Optional("scoreAnimationDelay", scoreAnimationDelay);
}

void EndScreenScore::CountTo(float value) {
    // The routine shows 0 and waits first, so the score set on the next line is the one it counts
    // to.
    score->AnimateScore(scoreAnimationDelay);
    score->SetScore(value);
}

REGISTER_COMPONENT(UILevelScore);

} // namespace game
