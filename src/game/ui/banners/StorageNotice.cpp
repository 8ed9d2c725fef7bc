#include "game/ui/banners/StorageNotice.h"

#include "engine/platform/Preferences.h"
#include "engine/tween/Tweens.h"

namespace game {

namespace {
constexpr float FadeTime = 0.3f;
} // namespace

void StorageNotice::Describe(Fields& fields) {
    fields.Required("group", group);
    fields.Required("text", text);
    fields.Optional("shownFor", shownFor);
}

void StorageNotice::OnFrame() {
    const std::optional<std::string> notice = Global<Preferences>().TakeFailureNotice();
    if (!notice) return;
    text->SetText(*notice);
    tween::Kill(*group);
    // In real time, so that a paused game still says it and lets it go.
    tween::Fade(*group, 1, FadeTime).SetUnscaled();
    tween::Fade(*group, 0, FadeTime).SetDelay(FadeTime + shownFor).SetUnscaled();
}

REGISTER_COMPONENT(StorageNotice);

} // namespace game
