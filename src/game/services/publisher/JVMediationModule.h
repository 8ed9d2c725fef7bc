#pragma once

#include "game/services/providers/IAdMediation.h"
#include "game/services/publisher/JVSingleton.h"

namespace Jolvane {

/// Turns the mediation SDK's stream of callbacks into one result for each advertisement, and lets only one cover the
/// screen at a time.
class JVMediationModule final : public JVSingleton<JVMediationModule> {
public:
    Task<> Initialize();

    bool IsReady(game::AdFormat format) const;
    void ShowFullScreen(game::AdFormat format, std::string_view placement, Callback<void(bool)> callback);

private:
    struct Showing {
        Callback<void(bool)> callback;
        bool isRewardEarned = false;
    };

    void OnWake() override;
    void OnClosed(const game::AdDetails& ad);
    void Finish(bool result);

    std::optional<Showing> showing;
};

} // namespace Jolvane
