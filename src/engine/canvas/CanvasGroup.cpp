#include "engine/canvas/CanvasGroup.h"

namespace engine {

void CanvasGroup::Describe(Fields& fields) {
    fields.Optional("alpha", alpha);
    fields.Optional("interactable", interactable);
    fields.Optional("blocksInput", blocksInput);
    fields.Check(alpha >= 0 && alpha <= 1, "alpha must lie between 0 and 1");
}

void CanvasGroup::Modify(Appearance& appearance) const {
    appearance.tint.a *= alpha;
    appearance.isInteractable &= interactable;
    appearance.blocksInput &= blocksInput;
}

REGISTER_COMPONENT(CanvasGroup);

} // namespace engine
