/*
 * Runs the game against an offscreen display and a virtual clock, driven by text commands on
 * standard input. Options are parsed first, then the application is built, and then either the
 * content is checked or commands are played until the input ends. The outcome comes back as the
 * exit status, which also turns to failure when errors were logged.
 */
#include <iostream>

#include <CLI/CLI.hpp>

#include "engine/content/Json.h"
#include "engine/platform/Files.h"
#include "engine/platform/Memory.h"
#include "engine/platform/OffscreenDisplay.h"
#include "engine/scene/ContentCheck.h"
#include "game/Game.h"
#include "game/core/content/ContentRules.h"
#include "playtest/Driver.h"

using namespace playtest;

namespace {

// Kept apart from `EXIT_FAILURE`, so a caller can tell a bad command line from a failed run.
constexpr int UsageStatus = 2;

struct Options {
    ApplicationOptions application{.contentFolder = DefaultContentFolder()};
    int framesPerSecond = 60;
    IVec2 size = Screen::DefaultSize;
    LocalTime clock = SystemClock().LocalNow();
    bool checkContent = false;
};

std::optional<LocalTime> ParseClock(const std::string& text) {
    CalendarTime time;
    char extra = 0;
    // The trailing `%c` catches leftovers: a text ending in `08:30:00` fills six fields, while
    // `08:30:00x` fills seven and is refused.
    const int read = std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &time.year, &time.month, &time.day,
                                 &time.hour, &time.minute, &time.second, &extra);
    return read == 6 ? time.ToLocalTime() : std::nullopt;
}

/// An option whose text `parse` turns into its value.
template <class T, class Parse>
void AddParsed(CLI::App& command, const std::string& name, const std::string& form, const std::string& help, T& value,
               Parse parse) {
    // CLI11 runs this during parsing, after `AddParsed` has returned, so the texts are copied.
    // `value` is held by reference and must outlive the parse.
    const auto read = [name, form, &value, parse](const std::string& text) {
        const std::optional<T> parsed = parse(text);
        // A `ValidationError` is a `ParseError`, so `main` reports it as wrong usage.
        if (!parsed) throw CLI::ValidationError(name, "expected " + form);
        value = *parsed;
    };
    command.add_option_function<std::string>(name, read, help)->type_name(form);
}

void DeclareOptions(CLI::App& command, Options& options) {
    command
        .add_option("--data-dir", options.application.dataFolder, "Where the game is saved; else a temporary folder")
        ->type_name("DIR");
    command.add_option("--content-dir", options.application.contentFolder, "Where the content is")->type_name("DIR");
    command.add_option("--seed", options.application.seed, "The seed of the game's random numbers")
        ->capture_default_str();
    command.add_option("--fps", options.framesPerSecond, "Frames a second")
        ->check(CLI::Range(1, 1000))
        ->capture_default_str();
    AddParsed(command, "--size", "WxH", "The screen's size", options.size, Screen::ParseSize);
    AddParsed(command, "--clock", "\"YYYY-MM-DD HH:MM:SS\"", "The wall clock at the start", options.clock, ParseClock);
    command.add_flag("--check-content", options.checkContent, "Load all content and list its faults");
}

bool CheckContent() {
    const auto report = [](ContentCheck& check) {
        return [&check](const ContentError& fault) { check.Report(fault); };
    };
    std::vector<std::string> faults =
        ContentCheck::Run([&](std::string_view name, const Node& scene, ContentCheck& check) {
            game::ContentRules::CheckScene(name, scene, report(check));
        });
    const auto keep = [&faults](const ContentError& fault) { faults.emplace_back(fault.what()); };
    // `CheckShared` can hand over faults one by one and also throw one. The catch adds the thrown
    // fault to the list, so those found earlier are still printed.
    try {
        game::ContentRules::CheckShared(keep);
    } catch (const ContentError& fault) {
        keep(fault);
    }
    for (const std::string& fault : faults) std::cout << fault << '\n';
    std::cout << "Content faults: " << faults.size() << '\n';
    return faults.empty();
}

bool Play(Driver& driver) {
    StartGame();
    for (std::string line; std::getline(std::cin, line);) {
        // Blank lines get no answer. Each answer is flushed at once, so a caller on a pipe can
        // wait for it before sending the next command.
        if (!Arguments(line).IsEmpty()) std::cout << WriteJson(driver.Execute(line)) << '\n' << std::flush;
    }
    return !driver.HasFailed();
}

bool Run(Options options) {
    // Declared before the application so that it is destroyed after it: the folder must last as
    // long as the game may save there.
    std::optional<TemporaryFolder> temporary;
    if (options.application.dataFolder.empty()) options.application.dataFolder = temporary.emplace().Path();

    auto ownedClock = std::make_unique<VirtualClock>(options.clock);
    // Moving the `unique_ptr` below leaves the clock itself in place, so this reference lets the
    // driver use the same clock as the application.
    VirtualClock& clock = *ownedClock;
    Application application(options.application, {.clock = std::move(ownedClock),
                                                  .display = std::make_unique<OffscreenDisplay>(options.size)});
    if (options.checkContent) return CheckContent();
    Driver driver(application, clock, options.framesPerSecond, options.application.seed);
    return Play(driver);
}

} // namespace

int main(int argc, char** argv) try {
    KeepFreedMemory();
    Options options;
    CLI::App command("Runs Wandisle without a window: one command a line in, one line of JSON out.", "playtest");
    DeclareOptions(command, options);
    try {
        command.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // A request for help also arrives here as a `ParseError`, but its exit code is 0 and so
        // counts as success.
        return command.exit(error) == 0 ? EXIT_SUCCESS : UsageStatus;
    }
    // Quitting may log errors too.
    return Run(options) && Log::ErrorCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    std::cerr << "playtest: " << error.what() << '\n';
    return EXIT_FAILURE;
}
