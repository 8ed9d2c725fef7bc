/*
 * Turns the command line into options, builds the window and the application around it, and runs
 * frames until the window closes or an interrupt or termination signal arrives. A signal only sets
 * a flag that the frame loop reads, so leaving the loop lets ordinary destructors tear everything
 * down. Exceptions that nothing inside catches end in main's own handler, which reports them and
 * returns the failure status.
 */
#include <csignal>
#include <random>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "engine/app/Application.h"
#include "engine/app/Lifecycle.h"
#include "engine/audio/Mixer.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "engine/platform/FrameLimiter.h"
#include "engine/platform/Memory.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SoundDevice.h"
#include "engine/platform/Window.h"
#include "game/Game.h"

using namespace engine;

namespace {

constexpr int FailureStatus = 1;
constexpr int UsageStatus = 2;

/// A signal handler can reach nothing else.
volatile std::sig_atomic_t quitSignalled = 0;

std::uint64_t SystemSeed() {
    std::random_device source;
    return std::uniform_int_distribution<std::uint64_t>()(source);
}

void Run(const ApplicationOptions& options, std::optional<IVec2> size) {
    auto display = std::make_unique<Window>("Wandisle", size);
    // Taken before ownership moves on: moving the unique_ptr leaves the Window at the same
    // address, so the loop can go on asking it.
    const Window& window = *display;
    Application application(options, {.clock = std::make_unique<SystemClock>(),
                                      .display = std::move(display),
                                      .vibrationMotor = VibrationMotor::Open(),
                                      .deviceInfo = DeviceInfo::OfThisMachine()});
    // Only now, so that a copy that may not run has nothing else to say.
    Global<Mixer>().SetDevice(SoundDevice::OpenSpeakers());
    game::StartGame();

    FrameLimiter limiter;
    while (!window.IsClosed() && !quitSignalled) {
        application.RunFrame();
        application.SetFocused(window.HasFocus());
        // The target rate is read anew each frame, so a change made during play counts from the
        // next wait.
        limiter.Wait(Global<Lifecycle>().targetFrameRate);
    }
}

} // namespace

int main(int argc, char** argv) try {
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { quitSignalled = 1; });
    KeepFreedMemory();

    ApplicationOptions options{.seed = SystemSeed()};
    std::optional<IVec2> size;
    const auto readSize = [&size](const std::string& text) {
        size = Screen::ParseSize(text);
        // Thrown while the command is being parsed, so a bad size leaves through the same handler
        // as other usage errors.
        if (!size) throw CLI::ValidationError("--size", "expected a size such as 540x960");
    };

    CLI::App command("Wandisle: a young wizard crosses the floating isles.", "wandisle");
    command.set_version_flag("--version", fmt::format("Wandisle {}", Lifecycle::Version()));
    command.add_option("--data-dir", options.dataFolder, "Where the game is saved")->type_name("DIR");
    command.add_option("--content-dir", options.contentFolder, "Where the levels, models and sounds are")
        ->type_name("DIR");
    command.add_option_function<std::string>("--size", readSize, "The window's size")->type_name("WxH");
    try {
        command.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 also throws for --help and --version, with exit code 0. Its various error codes
        // are all folded into 2.
        return command.exit(error) == 0 ? 0 : UsageStatus;
    }
    if (options.dataFolder.empty()) options.dataFolder = DataFolder::Default("wandisle");
    if (options.contentFolder.empty()) options.contentFolder = DefaultContentFolder();

    Run(options, size);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "wandisle: {}\n", error.what());
    Window::AlertFailedStart(error.what());
    return FailureStatus;
}
