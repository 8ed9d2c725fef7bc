#pragma once

#include "game/Prelude.h"
#include "game/core/application/ApplicationStateMachine.h"

namespace game {

/// Sets the application going when the boot scene's container starts.
class BootLoader {
public:
    explicit BootLoader(ApplicationStateMachine& applicationStateMachine)
        : _applicationStateMachine(&applicationStateMachine) {}

    void Initialize() { _applicationStateMachine->Enter<StartupState>(); }

private:
    ApplicationStateMachine* _applicationStateMachine;
};

} // namespace game
