#pragma once

#include "game/Prelude.h"
#include "game/world/entities/FloatingItem.h"
#include "game/world/sources/GameResourceSourceBehaviour.h"

namespace game {

/// A scroll that floats over a source, and teaches the player its spell when the source is emptied.
class SpellScrollDrop final : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(IGameFactory& gameFactory, ISaveLoadService& saveLoadService);

private:
    void OnFirstFrame() override;
    void Teach();

    Ref<GameResourceSourceBehaviour> gameResourceSourceBehaviour;
    SpellProjectileType _spellId = SpellProjectileType::Fire;
    Ref<FloatingItem> _floating;
    Ref<Node> scroll;
    IGameFactory* _gameFactory = nullptr;
    ISaveLoadService* _saveLoadService = nullptr;
};

} // namespace game
