/*
 * Starts a delay each time the component is enabled and destroys the whole node afterwards.
 */
#include "game/core/foundation/AutoDestroy.h"

namespace game {

void AutoDestroy::Describe(Fields& fields) {
    fields.Optional("delayInSeconds", delayInSeconds);
}

void AutoDestroy::OnEnabled() {
    After(delayInSeconds, [this] { GetNode().Destroy(); });
}

REGISTER_COMPONENT(AutoDestroy);

} // namespace game
