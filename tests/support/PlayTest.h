#pragma once

#include <functional>

#include "game/player/PlayerBehaviour.h"
#include "game/world/resources/GameResourceType.h"
#include "playtest/Driver.h"
#include "support/GameTest.h"

namespace game {

/// The real game with a player in it, steered through the playtest tool's commands.
class PlayTest : public GameTest {
protected:
    /// What the bot did in a level that it played from the start into the hub.
    struct LevelRun {
        bool reachedHub = false;
        std::ptrdiff_t tiles = 0;
        /// The tiles open when the player last stood in the level.
        std::ptrdiff_t openedWhenLeaving = 0;
        bool hasDied = false;
        /// Who spoke, in order.
        std::vector<std::string> speakers;
    };

    /// Starts the game in `level` and lets the bot play until the hub, for at most `seconds`. `onLine` hears each
    /// spoken line as it comes, with its speaker.
    /// Prepares the wizard that the campaign brings to a level: its wand and the health and damage of its perks.
    void PrepareTraveller(int wandLevel, float health, float damage);
    /// That the run got to the hub with every tile open, never fell, and left the level completed.
    static void ExpectCleared(const LevelRun& run, LevelType level);
    /// Plays the level with the bot, careful unless `carelessBot`, until the hub is built.
    LevelRun PlayToTheHub(LevelType level, double seconds = 900,
                          const std::function<void(const std::string&)>& onLine = {});

    /// Runs a command such as "stick 0 1 2" or "goto Shelf", which must succeed, and returns its answer.
    DataValue Do(std::string_view command);
    playtest::Driver MakeDriver() { return {*application, *clock}; }
    /// A careless bot never leaves a fight to heal.
    bool carelessBot = false;

    static PlayerBehaviour& Player() { return Get<IGameFactory>().GameController().PlayerBehaviour(); }
    /// Places the player, and runs until triggers have noticed.
    void PutPlayerAt(Vec3 position);

    static float Total(GameResourceType type);
    static void Give(GameResourceType type, float count);
    static std::vector<std::string> Texts();
};

} // namespace game
