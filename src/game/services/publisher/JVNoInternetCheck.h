#pragma once

#include "engine/canvas/widgets/Button.h"
#include "game/services/publisher/JVPrelude.h"

namespace Jolvane {

/// Asks for the setting `connectivityUrl` now and then, and covers the game with a notice while it cannot be reached.
/// A remote value switches it on. With no address set it asks nobody and takes the connection for granted.
class JVNoInternetCheck final : public Component {
public:
    void Describe(Fields& fields) override;

    bool HasInternetConnection() const { return hasConnection; }

private:
    void OnWake() override;
    void OnPhysicsStep() override;

    void OnRemoteValuesReady();
    void StartCheck();
    Task<> Check();
    void ShowNotice();
    void HideNotice();

    Ref<Node> notice;
    Ref<Button> retryButton;

    bool isSwitchedOn = false;
    double delayWhenConnected = 60;
    double delayWhenNotConnected = 30;
    double sinceLastCheck = 0;
    bool hasConnection = true;
    bool wasRetryPressed = false;
    TaskHandle check;
};

} // namespace Jolvane
