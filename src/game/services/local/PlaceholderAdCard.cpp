#include "game/services/local/PlaceholderAdCard.h"

#include "engine/input/Input.h"

namespace game {

REGISTER_COMPONENT(PlaceholderAdCard);

void PlaceholderAdCard::Describe(Fields& fields) {
    fields.Optional("seconds", seconds);
    fields.Optional("canCloseEarly", canCloseEarly);
    fields.Required("countdown", countdown);
    fields.Required("progress", progress);
    fields.Required("whileRunning", whileRunning);
    fields.Required("whenWatched", whenWatched);
    fields.Required("closeButton", closeButton);
    fields.Check(seconds > 0, "seconds must be above 0");
}

void PlaceholderAdCard::OnWake() {
    timeScaleBefore = Time::Scale();
    Time::SetScale(0);
    // A finger that is down already would go on steering behind the card.
    Input::QueueCancel();

    closeButton->OnClicked.Subscribe(*this, &PlaceholderAdCard::Close);
    StartRoutine(CountDown());
}

Task<> PlaceholderAdCard::CountDown() {
    closeButton->SetInteractable(canCloseEarly);
    whenWatched->SetActive(false);

    // Frames are capped, so that time spent in the background does not count as watching.
    for (float left = seconds; left > 0; left -= std::min(Time::UnscaledDelta(), Time::MaxDelta)) {
        countdown->Format("{}", static_cast<int>(std::ceil(left)));
        progress->SetFillAmount(left / seconds);
        co_await NextFrame();
    }

    whileRunning->SetActive(false);
    whenWatched->SetActive(true);
    closeButton->SetInteractable(true);
    OnWatched.Raise();
}

void PlaceholderAdCard::Close() {
    GetNode().SetActive(false);
    GetNode().Destroy();
    // A speed that the game has set meanwhile holds.
    if (Time::Scale() == 0) Time::SetScale(timeScaleBefore);
    OnClosed.Raise();
}

} // namespace game
