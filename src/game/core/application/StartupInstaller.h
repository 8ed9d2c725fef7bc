#pragma once

#include "engine/scene/Installer.h"
#include "game/Prelude.h"

namespace game {

/// Stands in the start-up scene, which needs no services beyond the project's.
class StartupInstaller final : public Installer {
public:
    void InstallBindings(Container&) override {}
};

} // namespace game
