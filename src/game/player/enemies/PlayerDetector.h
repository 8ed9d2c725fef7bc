#pragma once

#include "game/Prelude.h"

namespace game {

class PlayerBehaviour;

/// The trigger around an enemy within which it notices the player.
class PlayerDetector final : public Component {
public:
    Event<PlayerDetector&, PlayerBehaviour&> DetectedPlayer;
    Event<PlayerDetector&, PlayerBehaviour&> PlayerEscaped;

private:
    void OnTriggerEntered(Collider& other) override;
    void OnTriggerExited(Collider& other) override;
};

} // namespace game
