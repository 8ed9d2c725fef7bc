#pragma once

#include "game/core/level/GameController.h"
#include "game/core/save/SaveLoadData.h"
#include "game/player/PlayerBehaviour.h"

/// What the tool reads of the running game.
namespace playtest {

using namespace game;

/// Null while no level is built.
const GameController* BuiltLevel();
/// Throws while no level is built.
const PlayerBehaviour& Player();
const SaveLoadData& Save();

int OpenedTileCount();

} // namespace playtest
