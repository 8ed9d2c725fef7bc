#pragma once

#include "game/player/PlayerBehaviour.h"
#include "game/world/resources/GameResourceType.h"
#include "playtest/Driver.h"
#include "support/GameTest.h"

namespace game {

/// The real game with a player in it, steered through the playtest tool's commands.
class PlayTest : public GameTest {
protected:
    /// Runs a command such as "stick 0 1 2" or "goto Shelf", which must succeed, and returns its answer.
    DataValue Do(std::string_view command);
    playtest::Driver MakeDriver() { return {*application, *clock}; }

    static PlayerBehaviour& Player() { return Get<IGameFactory>().GameController().PlayerBehaviour(); }
    /// Places the player, and runs until triggers have noticed.
    void PutPlayerAt(Vec3 position);

    static float Total(GameResourceType type);
    static void Give(GameResourceType type, float count);
    static std::vector<std::string> Texts();
};

} // namespace game
