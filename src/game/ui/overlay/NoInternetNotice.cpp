/*
 * Creates a notice from a template under a fixed parent, places it and plays it as a single
 * routine. The routine waits for the fade in, but starts the rise and the letters' tweens without
 * waiting for them, so these overlap.
 */
#include "game/ui/overlay/NoInternetNotice.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Text.h"

namespace game {

namespace {
constexpr float FadeInTime = 0.5f;
// The rise takes 9999 / 150, about 67 seconds, so an ordinary line is still moving when its last
// letter leaves.
constexpr float RiseDistance = 9999;
constexpr float RiseSpeed = 150;
constexpr float ReadingTime = 1;
constexpr float LetterInterval = 0.2f;
constexpr float LetterStepTime = 0.5f;
constexpr Vec2 LetterFlight{0, 20};
} // namespace

REGISTER_COMPONENT(NoInternetNotice);
REGISTER_COMPONENT(NoInternetUIPopUp);

void NoInternetNotice::Describe(Fields& fields) {
    fields.Required("content", content);
    fields.Required("noInternetText", noInternetText);
    fields.Required("onCharFadeColor", onCharFadeColor);
}

void NoInternetNotice::OnWake() {
    content->SetAlpha(0);
}

Task<> NoInternetNotice::Animate() {
    co_await tween::Fade(*content, 1, FadeInTime);
    Node& node = content->GetNode();
    tween::MoveY(node, node.Position().y + RiseDistance, RiseDistance / RiseSpeed).SetEase(Ease::Linear);
    co_await Delay(ReadingTime);
    // A letter needs two steps of 0.5 seconds and the next one starts 0.2 seconds later, so about
    // five are in motion at once.
    for (int index = 0; index < noInternetText->LetterCount(); ++index) {
        SendLetterAway(index);
        co_await Delay(LetterInterval);
    }
}

void NoInternetNotice::SendLetterAway(int index) {
    Text& text = *noInternetText;
    const auto paint = [&text, index](Color color) { text.SetLetterColor(index, color); };
    const auto shift = [&text, index](Vec2 offset) { text.SetLetterOffset(index, offset); };
    // The first step only changes the colour. The flight is joined to the second, so the letter
    // moves while its alpha runs out.
    tween::Sequence(text)
        .Append(tween::Value(text, text.LetterColor(index), onCharFadeColor, LetterStepTime, paint))
        .Append(tween::Value(text, onCharFadeColor, onCharFadeColor.WithAlpha(0), LetterStepTime, paint))
        .Join(tween::Value(text, Vec2(0), LetterFlight, LetterStepTime, shift));
}

void NoInternetUIPopUp::Describe(Fields& fields) {
    fields.Required("noInternetNoticeParrent", noInternetNoticeParrent);
    fields.Required("noInternetNotice", noInternetNotice);
}

void NoInternetUIPopUp::Show(Vec3 position) const {
    auto& notice = noInternetNotice.Instantiate<NoInternetNotice>(&*noInternetNoticeParrent);
    notice.GetNode().SetPosition(position);
    notice.Show();
}

} // namespace game
