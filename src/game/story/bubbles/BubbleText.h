#pragma once

#include "engine/canvas/Text.h"
#include "game/Prelude.h"

namespace game {

class IGameFactory;

/// The seconds that typing rests after each kind of character.
struct PauseInfo {
    void Describe(Fields& fields);
    float After(char character) const;

    float dotPause = 0;
    float commaPause = 0;
    float spacePause = 0;
    float normalPause = 0;
};

/// A speech bubble in the world: it pops up, types a line, and shrinks away.
class BubbleText final : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(IGameFactory& gameFactory) { _gameFactory = &gameFactory; }

    /// Takes the place of whatever the bubble is saying. `size` is the letters' height as a share of the bubble's.
    void EnableBubble(std::string_view text, float size);
    /// Shrinks away after `timeTillHide`, and then ends any typing.
    void Hide();

    Text& TextOnCharacter() const { return *textOnCharacter; }

private:
    void OnWake() override { content->SetLocalScale(0); }
    void OnFirstFrame() override;
    /// For the rest of the bubble's life, once the level is built.
    Task<> TurnToCamera();
    Task<> Type(std::string line);
    Task<> Linger();

    PauseInfo pauseInfo;
    Ref<Node> content;
    float showDuration = 0.6f;
    float hideDuration = 0.4f;
    float rotationSpeed = 400;
    bool rotate = false;
    Ref<Text> textOnCharacter;
    float timeTillHide = 0;
    IGameFactory* _gameFactory = nullptr;

    TaskHandle typing;
    TaskHandle hiding;
};

} // namespace game
