/*
 * Binds the range attack's settings and, while the enemy lives, answers the player's death with
 * OnPlayerEscaped, as if the player had left the detector.
 */
#include "game/player/enemies/RangeFighter.h"

#include "game/player/PlayerBehaviour.h"

namespace game {

void RangeFighter::Describe(Fields& fields) {
    Fighter::Describe(fields);
    fields.Required("_rangeAttack", _rangeAttack);
}

void RangeFighter::OnInitialize() {
    Player().OnDeath.Subscribe(*this, [this] {
        if (IsAlive()) OnPlayerEscaped(PlayerDetector(), Player());
    });
    Fighter::OnInitialize();
}

REGISTER_COMPONENT(RangeFighter);

} // namespace game
