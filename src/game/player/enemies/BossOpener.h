#pragma once

#include "game/Prelude.h"

namespace game {

class EnemySpawner;
class IGameFactory;
class TileBehaviour;

/// Calls out a boss, once, when all of a list of tiles are open.
class BossOpener final : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(IGameFactory& gameFactory) { _gameFactory = &gameFactory; }

private:
    void OnFirstFrame() override;
    void Check();

    std::vector<Ref<TileBehaviour>> tiles;
    Ref<EnemySpawner> enemySpawner;

    bool _hasCalled = false;
    IGameFactory* _gameFactory = nullptr;
};

} // namespace game
