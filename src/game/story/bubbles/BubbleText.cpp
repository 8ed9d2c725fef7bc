#include "game/story/bubbles/BubbleText.h"

#include "game/core/level/IGameFactory.h"
#include "game/player/camera/CameraController.h"
#include "game/player/feedback/GlobalSoundController.h"

namespace game {

namespace {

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
    fields.Check(GetNode().LocalScale().y > 0,
                 "a bubble's scale turns its canvas units into the world's, and must be above 0");
}

void BubbleText::EnableBubble(std::string_view text, float size) {
    StopRoutines();
    tween::Kill(*content);
    textOnCharacter->SetText("");
    textOnCharacter->SetFontSize(size / GetNode().LocalScale().y);
    tween::Scale(*content, 1, showDuration);
    StartRoutine(Type(std::string(text)));
}

void BubbleText::Hide() {
    StopRoutines();
    StartRoutine(Linger());
}

void BubbleText::OnPhysicsStep() {
    if (!rotate || !_gameFactory->IsLevelBuilt()) return;
    const Vec3 toCamera =
        _gameFactory->GameController().CameraController().MainCamera().GetNode().Position() - GetNode().Position();
    GetNode().SetRotation(Slerp(GetNode().Rotation(), LookRotation(toCamera), Time::PhysicsStep * rotationSpeed));
}

Task<> BubbleText::Type(std::string line) {
    for (std::size_t typed = 1; typed <= line.size(); ++typed) {
        if (ContinuesCharacter(line[typed])) continue;
        GlobalSoundController::Instance()->TypeSound();
        textOnCharacter->SetText(std::string_view(line).substr(0, typed));
        co_await Delay(pauseInfo.After(line[typed - 1]));
    }
    co_await Linger();
}

Task<> BubbleText::Linger() {
    co_await Delay(timeTillHide);
    tween::Kill(*content);
    co_await tween::Scale(*content, 0.0f, hideDuration);
    textOnCharacter->SetText("");
}

REGISTER_COMPONENT(BubbleText);

} // namespace game
