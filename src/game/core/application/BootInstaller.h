#pragma once

#include "engine/scene/Installer.h"
#include "game/Prelude.h"

namespace game {

/// Stands in the boot scene, and has it start the application.
class BootInstaller final : public Installer {
public:
    void InstallBindings(Container& container) override;
};

} // namespace game
