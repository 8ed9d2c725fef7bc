/*
 * Pops up a speech bubble, types a line letter by letter and shrinks the bubble away again.
 * EnableBubble cancels whatever is under way and starts Type, which ends by calling Hide, which
 * starts Linger. The handles `typing` and `hiding` keep one routine of each kind at a time, so a
 * new line can cut in at any moment. Turning to the camera runs apart from this, on physics steps.
 */
#include "game/story/bubbles/BubbleText.h"

#include "engine/canvas/RectTransform.h"
#include "game/core/level/IGameFactory.h"
#include "game/player/camera/CameraController.h"
#include "game/player/feedback/GlobalSoundController.h"

namespace game {

namespace {

// In UTF-8 each byte after a character's first has the form 10xxxxxx. "é" is C3 A9: C3 & C0 is C0,
// so it starts a character, while A9 & C0 is 80, so it continues one.
bool ContinuesCharacter(char byte) {
    return (byte & 0xc0) == 0x80;
}

} // namespace

void PauseInfo::Describe(Fields& fields) {
    fields.Optional("dotPause", dotPause);
    fields.Optional("commaPause", commaPause);
    fields.Optional("spacePause", spacePause);
    fields.Optional("normalPause", normalPause);
}

float PauseInfo::After(char character) const {
    switch (character) {
        case '.': return dotPause;
        case ',': return commaPause;
        case ' ': return spacePause;
        default: return normalPause;
    }
}

void BubbleText::Describe(Fields& fields) {
    fields.Required("pauseInfo", pauseInfo);
    fields.Required("content", content);
    fields.Optional("showDuration", showDuration);
    fields.Optional("hideDuration", hideDuration);
    fields.Optional("rotationSpeed", rotationSpeed);
    fields.Optional("rotate", rotate);
    fields.Required("textOnCharacter", textOnCharacter);
    fields.Required("timeTillHide", timeTillHide);
    fields.Check(RectTransform::Of(*content) != nullptr, "a bubble's body must lie on a canvas");
}

void BubbleText::EnableBubble(std::string_view text, float size) {
    typing.Stop();
    hiding.Stop();
    tween::Kill(*content);
    // The whole line is laid out at once, so that words do not jump to the next row as they are typed.
    textOnCharacter->SetText(text);
    textOnCharacter->SetVisibleLetters(0);
    textOnCharacter->SetFontSize(size * RectTransform::Of(*content)->Size().y);
    tween::Scale(*content, 1, showDuration);
    typing = StartRoutine(Type(std::string(text)));
}

void BubbleText::Hide() {
    hiding.Stop();
    hiding = StartRoutine(Linger());
}

void BubbleText::OnFirstFrame() {
    // A line that began before the first frame has already started to scale the bubble up, and
    // must not be shrunk back.
    if (!typing.IsRunning() && !hiding.IsRunning()) content->SetLocalScale(0);
    if (_gameFactory && rotate) _gameFactory->WhenInitialized(*this, [this] { StartTask(TurnToCamera()); });
}

Task<> BubbleText::TurnToCamera() {
    // Clamped to 1, a full turn in one step: at the default 400, that is reached with any physics
    // step of 1/400 s or longer.
    const float blend = Clamp01(Time::PhysicsStep * rotationSpeed);
    while (true) {
        co_await NextPhysicsStep();
        if (!_gameFactory->IsLevelBuilt()) continue;
        const Vec3 toCamera =
            _gameFactory->GameController().CameraController().MainCamera().GetNode().Position() - GetNode().Position();
        GetNode().SetRotation(Slerp(GetNode().Rotation(), LookRotation(toCamera), blend));
    }
}

Task<> BubbleText::Type(std::string line) {
    int letters = 0;
    for (std::size_t typed = 1; typed <= line.size(); ++typed) {
        // `typed` counts bytes and runs up to line.size(), where a std::string yields a null
        // character. That ends the last character too, so it gets its letter and its pause.
        if (ContinuesCharacter(line[typed])) continue;
        if (GlobalSoundController::HasInstance()) GlobalSoundController::Instance()->TypeSound();
        textOnCharacter->SetVisibleLetters(++letters);
        co_await Delay(pauseInfo.After(line[typed - 1]));
    }
    Hide();
}

Task<> BubbleText::Linger() {
    co_await Delay(timeTillHide);
    tween::Kill(*content);
    co_await tween::Scale(*content, 0.0f, hideDuration);
    // Cleared only after the shrinking is over, so the words stay readable until the bubble is
    // gone.
    textOnCharacter->SetText("");
    textOnCharacter->SetVisibleLetters(-1);
    typing.Stop();
}

REGISTER_COMPONENT(BubbleText);

} // namespace game
