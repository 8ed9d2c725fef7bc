#pragma once

#include "game/Prelude.h"
#include "game/world/entities/EffectCue.h"
#include "game/world/tiles/TileBehaviour.h"

namespace game {

/// A blocker that appears when one tile stops being closed, and goes when another does.
class ClosedDoor final : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(IGameFactory& gameFactory) { _gameFactory = &gameFactory; }

private:
    void OnWake() override;
    void WatchTiles();
    void SetShown(bool value);

    Ref<TileBehaviour> _closeWhenOpen;
    Ref<TileBehaviour> _openWith;
    EffectCue _changeCue;
    IGameFactory* _gameFactory = nullptr;
};

} // namespace game
