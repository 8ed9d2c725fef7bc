#include "playtest/Driver.h"

#include <cstdio>
#include <cstdlib>

#include "engine/content/Json.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "game/Game.h"
#include "game/core/application/ApplicationStateMachine.h"
#include "playtest/Monkey.h"
#include "playtest/Reports.h"

namespace playtest {

namespace {
constexpr double ReadySeconds = 30;
constexpr double MaxMeasuredFrames = 1e6;
} // namespace

Driver::Driver(Application& application, VirtualClock& clock, int framesPerSecond, std::uint64_t seed)
    : session(application, clock, framesPerSecond), random(seed) {}

DataValue Driver::Execute(std::string_view line) {
    DataValue answer = DataValue::Map().Set("ok", true);
    try {
        Arguments arguments(line);
        (this->*FindCommand(arguments.Word()))(arguments, answer);
        if (!arguments.IsEmpty()) throw std::invalid_argument("too many arguments");
    } catch (const std::exception& error) {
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
        {"monkey", &Driver::Monkey},
        {"background", &Driver::Background},
        {"foreground", &Driver::Foreground},
        {"shot", &Driver::Shot},
        {"frames", &Driver::Frames},
        {"state", &Driver::State},
        {"level", &Driver::Level},
        {"scene", &Driver::ShowScene},
        {"kill", &Driver::Kill},
    };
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

void Driver::Stick(Arguments& arguments, DataValue&) {
    const Vec2 direction{arguments.Number(-1, 1), arguments.Number(-1, 1)};
    (void)session.RunUntil([&] { return finger.HoldStick(direction), false; }, arguments.Seconds());
    finger.Lift();
    session.Step();
}

void Driver::Tap(Arguments& arguments, DataValue&) {
    finger.Tap(arguments.Rest());
}

void Driver::Type(Arguments& arguments, DataValue&) {
    Input::QueueText(arguments.Rest());
    session.Step();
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
    const std::int64_t lastFrame = Time::Frame() + RoundToInt(arguments.Number(1, MaxMeasuredFrames));
    answer.Merge(CostReport(session.Measure([&] {
        while (Time::Frame() < lastFrame) session.Step();
    })));
}

void Driver::State(Arguments&, DataValue& answer) {
    answer.Merge(StateReport());
}

void Driver::Level(Arguments& arguments, DataValue& answer) {
    const auto level = ReadContent<LevelType>(arguments.Word());
    Ready(arguments, answer);
    Scene::ProjectContainer().Get<ApplicationStateMachine>().Enter<GameState>(level, LoadingScreenType::Default);
    Ready(arguments, answer);
}

void Driver::ShowScene(Arguments& arguments, DataValue&) {
    Scene::LoadNow(arguments.Word());
    session.Step();
}

void Driver::Kill(Arguments&, DataValue& answer) {
    fmt::print("{}\n", WriteJson(answer));
    std::fflush(stdout);
    std::_Exit(HasFailed() ? EXIT_FAILURE : EXIT_SUCCESS);
}

} // namespace playtest
