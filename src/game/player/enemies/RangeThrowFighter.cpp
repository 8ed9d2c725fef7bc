/*
 * Binds the throw attack's settings after those of Fighter, and registers the component.
 */
#include "game/player/enemies/RangeThrowFighter.h"

namespace game {

void RangeThrowFighter::Describe(Fields& fields) {
    Fighter::Describe(fields);
    fields.Required("_rangeThrowAttack", _rangeThrowAttack);
}

REGISTER_COMPONENT(RangeThrowFighter);

} // namespace game
