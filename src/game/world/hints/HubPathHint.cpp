/*
 * Waits for the cinematic to complete and then asks the path hint, once, to show the way to the
 * target.
 */
#include "game/world/hints/HubPathHint.h"

namespace game {

void HubPathHint::Describe(Fields& fields) {
    fields.Required("pathHintBehaviour", pathHintBehaviour);
    fields.Required("target", target);
    fields.Required("cinematicController", cinematicController);
}

void HubPathHint::OnFirstFrame() {
    cinematicController->OnComplete.SubscribeOnce(*this, [this] { pathHintBehaviour->ShowPath(*target); });
}

REGISTER_COMPONENT(HubPathHint);

} // namespace game
