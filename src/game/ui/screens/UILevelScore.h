#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "game/Prelude.h"

namespace game {

/// A score text that counts up to its score when asked.
class UILevelScore : public Component {
public:
    void Describe(Fields& fields) override;

    float Score() const { return score; }
    virtual void SetScore(float value) { score = value; }
    /// Goes through `SetScore`, so that whatever a derived score keeps beside it follows.
    void AddScore(float value) { SetScore(score + value); }
    virtual void ResetScore() { score = 0; }
    virtual void ResetScoreText() { SetTextScore(0); }
    /// Shows 0, waits `delay` of game time and counts up to the score.
    void AnimateScore(float delay);

    float TextScore() const { return textScore; }
    void SetTextScore(float value);

protected:
    virtual Task<> AnimationRoutine(float delay);

    Ref<Text> scoreText;
    Ref<Image> scoreImage;
    std::string scoreTextFormat = "F1";
    float scoreAnimationTime = 1;
    float score = 0;
    float textScore = 0;

private:
    TaskHandle _animation;
};

/// An end screen's score and the delay before it counts up: its fields `score` and `scoreAnimationDelay`.
struct EndScreenScore {
    Ref<UILevelScore> score;
    float scoreAnimationDelay = 1;

    void Describe(Fields& fields);
    /// Shows 0, and after the delay counts up to `value`.
    void CountTo(float value);
};

/// Writes a number with a fixed count of decimals, "F2" giving two.
std::string FormatFixed(float value, std::string_view format);

} // namespace game
