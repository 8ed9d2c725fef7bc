/*
 * Turns one line of text into one call of a member function and its outcome into a map. `Execute`
 * takes the first word, looks the command up in a table and lets it read its own arguments and add
 * to the answer; an exception from any of them becomes "ok": false with a message. Commands act
 * through one shared session, finger and bot, so what one leaves behind, such as a lost focus or a
 * careless bot, is still in force for the next. Those that only queue input run a frame
 * afterwards, so that the game sees it before the answer goes out.
 */
#include "playtest/Driver.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "engine/content/Json.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "game/Game.h"
#include "game/core/application/ApplicationStateMachine.h"
#include "game/core/developer/debug/DebugTools.h"
#include "game/core/save/ISaveLoadService.h"
#include "playtest/Level.h"
#include "playtest/Monkey.h"
#include "playtest/Pacing.h"
#include "playtest/Reports.h"

namespace playtest {

namespace {
constexpr double ReadySeconds = 30;
constexpr double MaxMeasuredFrames = 1e6;
} // namespace

Driver::Driver(Application& application, VirtualClock& clock, int framesPerSecond, std::uint64_t seed)
    : session(application, clock, framesPerSecond), random(seed) {}

// A failed command does not end the run: the error goes into the answer, and `HasFailed` stays
// true from then on.
DataValue Driver::Execute(std::string_view line) {
    DataValue answer = DataValue::Map().Set("ok", true);
    try {
        Arguments arguments(line);
        (this->*FindCommand(arguments.Word()))(arguments, answer);
        // Only the command knows how many words it takes, so this comes after it has run; what it
        // did stands even when this throws.
        if (!arguments.IsEmpty()) throw std::invalid_argument("too many arguments");
    } catch (const std::exception& error) {
        // The exception may have left the stick held, which would steer the player through the
        // commands that follow.
        finger.Lift();
        hasFailedCommand = true;
        answer.Set("ok", false).Set("error", error.what());
    }
    return answer;
}

Driver::Command Driver::FindCommand(std::string_view name) {
    static constexpr std::pair<std::string_view, Command> Commands[] = {
        {"ready", &Driver::Ready},
        {"wait", &Driver::Wait},
        {"stick", &Driver::Stick},
        {"tap", &Driver::Tap},
        {"type", &Driver::Type},
        {"goto", &Driver::Goto},
        {"autoplay", &Driver::Autoplay},
        {"monkey", &Driver::Monkey},
        {"background", &Driver::Background},
        {"foreground", &Driver::Foreground},
        {"shot", &Driver::Shot},
        {"frames", &Driver::Frames},
        {"state", &Driver::State},
        {"process", &Driver::Process},
        {"level", &Driver::Level},
        {"scene", &Driver::ShowScene},
        {"gizmos", &Driver::ShowGizmos},
        {"careless", &Driver::Careless},
        {"stay", &Driver::Stay},
        {"kill", &Driver::Kill},
        {"quality", &Driver::Quality},
        {"travel", &Driver::Travel},
    };
    // Gathered along the way for the suggestion in the error, and of no use when the name is
    // found.
    std::vector<std::string_view> names;
    for (const auto& [commandName, command] : Commands) {
        if (commandName == name) return command;
        names.push_back(commandName);
    }
    throw std::invalid_argument(fmt::format("there is no command '{}'{}", name, SuggestName(name, names)));
}

void Driver::Ready(Arguments&, DataValue& answer) {
    if (!session.RunUntil(IsLevelReady, ReadySeconds)) throw std::runtime_error("no level became ready");
    answer.Set("level", LevelName());
}

void Driver::Wait(Arguments& arguments, DataValue&) {
    session.RunFor(arguments.Seconds());
}

// The condition always yields false, so the stick is held for the whole time: "stick 1 0 2" pushes
// along x for two seconds. The step after the lift lets the game see the release.
void Driver::Stick(Arguments& arguments, DataValue&) {
    const Vec2 direction{arguments.Number(-1, 1), arguments.Number(-1, 1)};
    (void)session.RunUntil([&] { return finger.HoldStick(direction), false; }, arguments.Seconds());
    finger.Lift();
    session.Step();
}

void Driver::Tap(Arguments& arguments, DataValue&) {
    // The whole rest of the line is the name, since element names may hold blanks. That also uses
    // up the line, so this command never has too many arguments.
    finger.Tap(arguments.Rest());
}

void Driver::Type(Arguments& arguments, DataValue&) {
    Input::QueueText(arguments.Rest());
    session.Step();
}

void Driver::Goto(Arguments& arguments, DataValue&) {
    const std::string name = arguments.Rest();
    const Node* node = Scene::Find(name);
    if (!node) throw std::runtime_error(fmt::format("there is no '{}'", name));
    bot.WalkTo(*node);
}

// Lets the bot play until it reaches the destination or the time is up. Without a destination, the
// goal is to stand in the Hub with the Village as the last completed level.
void Driver::Autoplay(Arguments& arguments, DataValue& answer) {
    const double seconds = arguments.Seconds();
    std::optional<LevelType> destination;
    if (!arguments.IsEmpty()) destination = ReadContent<LevelType>(arguments.Word());

    DataValue levels = DataValue::List();
    PacingRecorder pacing;
    bool wasBuilt = false;
    // Besides testing for the goal, this watches the play: each call feeds the pacing recorder and
    // notes newly built levels, so both depend on being asked throughout.
    const auto hasArrived = [&] {
        pacing.Observe();
        const GameController* level = BuiltLevel();
        // Adds a level only on the change from none built to one built, so a visit is listed once
        // however many frames it lasts. The level that is already built at the start is listed
        // first.
        if (!std::exchange(wasBuilt, level != nullptr) && level) levels.Add(LevelName());
        if (!level || level->CurrentLevel() != destination.value_or(LevelType::Hub)) return false;
        return destination || Save().QuestsData.LastCompleteLevel.Value() == LevelType::Village;
    };

    const double start = Time::Realtime();
    // Captures by reference, so the answer gets the levels and pacing as they are when the play
    // ends, not as they were here.
    const auto report = [&](bool reached) {
        answer.Set("reached", reached)
            .Set("seconds", std::round(Time::Realtime() - start))
            .Set("levels", levels)
            .Set("pacing", pacing.Report());
    };
    try {
        report(bot.PlayUntil(hasArrived, seconds));
    } catch (...) {
        // `Execute` keeps what is in the answer and adds the error to it, so a play that broke off
        // still tells how far it came.
        report(false);
        throw;
    }
}

void Driver::Monkey(Arguments& arguments, DataValue&) {
    RunMonkey(session, finger, random, arguments.Seconds());
}

void Driver::Background(Arguments&, DataValue&) {
    session.SetFocused(false);
}

void Driver::Foreground(Arguments&, DataValue&) {
    session.SetFocused(true);
}

void Driver::Shot(Arguments& arguments, DataValue&) {
    Renderer::Capture().SavePng(arguments.Rest());
}

void Driver::Frames(Arguments& arguments, DataValue& answer) {
    // The number may have a fraction and is rounded: 2.6 measures 3 frames.
    const int count = RoundToInt(arguments.Number(1, MaxMeasuredFrames));
    const auto isDone = [lastFrame = Time::Frame() + count] { return Time::Frame() >= lastFrame; };
    // The frame count alone ends the play, hence the endless time limit.
    std::vector<FrameCost> costs = session.Measure([&] { bot.PlayUntil(isDone, INFINITY); });
    // A tap takes several frames, and may have run past the last.
    costs.resize(count);
    answer.Merge(CostReport(costs));
}

void Driver::State(Arguments&, DataValue& answer) {
    answer.Merge(StateReport());
}

void Driver::Process(Arguments&, DataValue& answer) {
    answer.Merge(ProcessReport());
}

void Driver::Level(Arguments& arguments, DataValue& answer) {
    const auto level = ReadContent<LevelType>(arguments.Word());
    // Waits for the current level first, so that the change does not start in the middle of
    // another; the second wait is for the level entered.
    Ready(arguments, answer);
    Scene::ProjectContainer().Get<ApplicationStateMachine>().Enter<GameState>(level, LoadingScreenType::Default);
    Ready(arguments, answer);
}

void Driver::Quality(Arguments& arguments, DataValue& answer) {
    const int level = RoundToInt(arguments.Number(0, Renderer::QualityLevels - 1));
    // As the settings menu does: the stepping off, then the level, which the level's controller puts in force.
    SettingsData& settings = Scene::ProjectContainer().Get<ISaveLoadService>().Data().SettingsData;
    settings.AutoQualitySettings.SetValue(false);
    settings.QualitySettings.SetValue(level);
    // The level's controller needs a frame to act on the new settings; the answer then reads what
    // the renderer really uses, not what was asked for.
    session.Step();
    answer.Set("quality", Renderer::QualityLevel()).Set("renderScale", Thousandths(Renderer::RenderScale()));
}

// Measures a change of level frame by frame, from the call that enters it until it is ready.
void Driver::Travel(Arguments& arguments, DataValue& answer) {
    const auto level = ReadContent<LevelType>(arguments.Word());
    Ready(arguments, answer);
    // In play the level has been drawn before the player leaves it, so its own first drawing is not the change's.
    (void)session.Measure([this] { session.Step(); });
    // What the call to enter does at once belongs to the frame in which a player would leave: the first.
    double enteringMs = 0;
    std::vector<FrameCost> costs = session.Measure([&] {
        const auto start = std::chrono::steady_clock::now();
        Scene::ProjectContainer().Get<ApplicationStateMachine>().Enter<GameState>(level, LoadingScreenType::Default);
        enteringMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        // Inside the measured stretch, since the frames that this waits through are the ones whose
        // cost is wanted.
        Ready(arguments, answer);
    });
    // With 40 ms spent in the call and 20 ms of logic in the first frame, that frame is reported
    // with 60 ms of logic.
    if (!costs.empty()) costs.front().logicMs += enteringMs;
    double longest = 0;
    // Each frame over half the budget, as [frame, logic, drawing], to tell where a change still stalls.
    DataValue slow = DataValue::List();
    for (std::size_t frame = 0; frame < costs.size(); ++frame) {
        const FrameCost& cost = costs[frame];
        longest = std::max(longest, cost.logicMs + cost.drawMs);
        // The sum decides: 30 ms of logic and 25 ms of drawing make 55, so the frame is listed,
        // though neither part alone would be enough.
        if (cost.logicMs + cost.drawMs > 50) {
            slow.Add(DataValue::List()
                         .Add(static_cast<std::int64_t>(frame))
                         .Add(Thousandths(cost.logicMs))
                         .Add(Thousandths(cost.drawMs)));
        }
    }
    answer.Set("frames", std::ssize(costs)).Set("longestFrameMs", Thousandths(longest)).Set("slowFrames", slow);
}

void Driver::ShowScene(Arguments& arguments, DataValue&) {
    Scene::LoadNow(arguments.Word());
    session.Step();
}

void Driver::Careless(Arguments& arguments, DataValue&) {
    const std::string word = arguments.Word();
    if (word != "on" && word != "off") throw std::invalid_argument("say on or off");
    // The command names the opposite of the bot's setting, so "careless off" makes it careful.
    bot.SetCareful(word == "off");
}

void Driver::Stay(Arguments& arguments, DataValue&) {
    const std::string word = arguments.Word();
    if (word != "on" && word != "off") throw std::invalid_argument("say on or off");
    bot.SetStaying(word == "on");
}

void Driver::ShowGizmos(Arguments& arguments, DataValue&) {
    const std::string word = arguments.Word();
    if (word != "on" && word != "off" && word != "all") throw std::invalid_argument("say on, all or off");
    // "on" passes true and false, "all" passes true twice, and "off" passes false twice.
    GizmoSphere::SetShown(word != "off", word == "all");
    session.Step();
}

// Ends the process at once, without destructors or exit handlers. Control never returns to
// `Execute`, so the answer has to be printed here, and flushed, because `_Exit` need not write out
// buffered output. The exit code still tells whether an earlier command failed or the game logged
// an error.
void Driver::Kill(Arguments&, DataValue& answer) {
    fmt::print("{}\n", WriteJson(answer));
    std::fflush(stdout);
    std::_Exit(HasFailed() ? EXIT_FAILURE : EXIT_SUCCESS);
}

} // namespace playtest
