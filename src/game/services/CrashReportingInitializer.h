#pragma once

#include "game/Prelude.h"

namespace game {

/// Switches crash reports on once the device is known to have what their service needs.
class CrashReportingInitializer final : public Component {
private:
    void OnFirstFrame() override;
};

} // namespace game
