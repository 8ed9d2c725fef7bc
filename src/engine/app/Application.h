#pragma once

#include <cstdint>
#include <filesystem>

#include "engine/base/Global.h"
#include "engine/platform/Platform.h"

namespace engine {

struct ApplicationOptions {
    std::filesystem::path dataFolder;
    std::filesystem::path contentFolder;
    std::uint64_t seed = 1;
};

/// The running engine, with an empty scene at first. It owns everything, so that nothing is left when it ends and
/// the process can start another. One exists at a time.
class Application {
public:
    /// Throws when the data folder is in use or the settings are faulty.
    Application(const ApplicationOptions& options, Platform platform);
    /// Quits: raises the quit events, destroys the scene and the services, and waits for the preferences.
    ~Application();

    /// Runs one frame at the clock's present time.
    void RunFrame();

    /// Losing the focus also pauses the application.
    void SetFocused(bool value);

private:
    void Persist();

    GlobalScope globals;
    double startTime = 0;
    bool focused = true;
};

} // namespace engine
