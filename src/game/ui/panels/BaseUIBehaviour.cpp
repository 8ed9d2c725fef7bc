/*
 * Switches the content node first and raises the event afterwards, so listeners find the panel in
 * its new state.
 */
#include "game/ui/panels/BaseUIBehaviour.h"

namespace game {

void BaseUIBehaviour::Describe(Fields& fields) {
    fields.Optional("hideOnInit", hideOnInit);
    fields.Required("content", content);
}

void BaseUIBehaviour::Init() {
    if (hideOnInit) HideInstant();
}

void BaseUIBehaviour::Show() {
    content->SetActive(true);
    OnShow.Raise();
}

void BaseUIBehaviour::HideInstant() {
    content->SetActive(false);
    OnHide.Raise();
}

REGISTER_COMPONENT(BaseUIBehaviour);

} // namespace game
