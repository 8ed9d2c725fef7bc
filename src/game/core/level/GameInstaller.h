#pragma once

#include "engine/scene/Installer.h"
#include "game/Prelude.h"

namespace game {

class IInjectService;

/// Stands in every level's scene, and binds the services that live as long as the level.
class GameInstaller final : public Installer {
public:
    void InstallBindings(Container& container) override;
    void Construct(Container& container, IInjectService& injectService);
};

} // namespace game
