#pragma once

#include "game/Prelude.h"

namespace engine {
class CanvasGroup;
class Text;
} // namespace engine

namespace game {

/// A line that fades in, drifts up for good, and lets its letters fly away one by one.
class NoInternetNotice final : public Component {
public:
    void Describe(Fields& fields) override;

    void Show() { StartRoutine(Animate()); }

private:
    void OnWake() override;
    Task<> Animate();
    void SendLetterAway(int index);

    Ref<CanvasGroup> content;
    Ref<Text> noInternetText;
    Color onCharFadeColor;
};

/// Puts a `NoInternetNotice` on the screen.
class NoInternetUIPopUp final : public Component {
public:
    void Describe(Fields& fields) override;

    void Show(Vec3 position) const;

private:
    Ref<Node> noInternetNoticeParrent;
    Template noInternetNotice;
};

} // namespace game
