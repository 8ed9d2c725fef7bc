#pragma once

#include "game/Prelude.h"
#include "game/core/level/LevelType.h"

namespace game {

class IGameFactory;
class ISaveLoadService;

/// Keeps a character out of the hub until the player comes back from its level. From then on it stays.
class HubNpcUnlocker final : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(ISaveLoadService& saveLoadService, IGameFactory& gameFactory);

private:
    void OnFirstFrame() override;
    void SetUp();

    LevelType levelToUnlock{};

    ISaveLoadService* _saveLoadService = nullptr;
    IGameFactory* _gameFactory = nullptr;
};

} // namespace game
