#pragma once

#include "game/Prelude.h"

namespace game {

class IGameFactory;
class TutorialDragToMove;

/// Shows how to walk until the player has walked a little, every time the level is built.
class MoveTutorialController final : public Component {
public:
    /// World units.
    static constexpr float MoveDistanceToComplete = 5.0f;

    void Describe(Fields& fields) override;
    void Construct(IGameFactory& gameFactory) { _gameFactory = &gameFactory; }

    void Initialize();

private:
    void OnFirstFrame() override;
    Task<> WatchWalking();

    Ref<TutorialDragToMove> tutorialCanvas;
    IGameFactory* _gameFactory = nullptr;
};

} // namespace game
