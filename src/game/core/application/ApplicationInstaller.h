#pragma once

#include "game/Prelude.h"

namespace game {

/// Binds the services that live for the whole run.
class ApplicationInstaller {
public:
    static void InstallBindings(Container& container);

private:
    static void InstallCore(Container& container);
    static void InstallService(Container& container);
    static void InstallFactories(Container& container);
};

} // namespace game
