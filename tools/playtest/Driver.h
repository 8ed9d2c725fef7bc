#pragma once

#include "playtest/Arguments.h"
#include "playtest/bot/Bot.h"

namespace playtest {

/// Carries out the playtest tool's commands on a running game; docs/playtest.md lists them.
class Driver {
public:
    Driver(Application& application, VirtualClock& clock, int framesPerSecond = 60, std::uint64_t seed = 1);

    /// The answer has "ok", and "error" when that is false.
    DataValue Execute(std::string_view line);
    /// For a test that lets the bot play to an end of its own.
    Bot& GetBot() { return bot; }
    /// True once a command has failed or the game has logged an error.
    bool HasFailed() const { return hasFailedCommand || Log::ErrorCount() > 0; }

private:
    /// Adds to `answer`, and throws when it fails.
    using Command = void (Driver::*)(Arguments& arguments, DataValue& answer);
    static Command FindCommand(std::string_view name);

    void Ready(Arguments& arguments, DataValue& answer);
    void Wait(Arguments& arguments, DataValue& answer);
    void Stick(Arguments& arguments, DataValue& answer);
    void Tap(Arguments& arguments, DataValue& answer);
    void Type(Arguments& arguments, DataValue& answer);
    void Goto(Arguments& arguments, DataValue& answer);
    void Autoplay(Arguments& arguments, DataValue& answer);
    void Monkey(Arguments& arguments, DataValue& answer);
    void Background(Arguments& arguments, DataValue& answer);
    void Foreground(Arguments& arguments, DataValue& answer);
    void Shot(Arguments& arguments, DataValue& answer);
    void Frames(Arguments& arguments, DataValue& answer);
    void State(Arguments& arguments, DataValue& answer);
    void Process(Arguments& arguments, DataValue& answer);
    void Level(Arguments& arguments, DataValue& answer);
    void ShowScene(Arguments& arguments, DataValue& answer);
    void Careless(Arguments& arguments, DataValue& answer);
    void Stay(Arguments& arguments, DataValue& answer);
    void ShowGizmos(Arguments& arguments, DataValue& answer);
    void Kill(Arguments& arguments, DataValue& answer);
    void Quality(Arguments& arguments, DataValue& answer);
    void Travel(Arguments& arguments, DataValue& answer);

    Session session;
    Finger finger{session};
    Bot bot{session, finger};
    /// The tool's own, so that its choices leave the game's numbers alone.
    RandomGenerator random;
    bool hasFailedCommand = false;
};

} // namespace playtest
