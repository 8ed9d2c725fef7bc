/*
 * Gathers the child rectangles when its fields are described, and later sets its own size from
 * their sum, on waking or on request.
 */
#include "game/ui/panels/CustomContentSizeFitter.h"

namespace game {

void CustomContentSizeFitter::Describe(Fields& fields) {
    fields.Optional("fitWidth", fitWidth);
    fields.Optional("fitHeight", fitHeight);
    fields.Optional("doFit", doFit);
    rectTransform = GetComponent<RectTransform>();
    fields.Check(static_cast<bool>(rectTransform), "a size fitter needs a RectTransform on its node");
    for (const Node* child : GetNode().Children()) {
        if (auto* rectangle = child->GetComponent<RectTransform>()) children.emplace_back(rectangle);
    }
}

// Children of 100 by 40 and 60 by 30 give a width of 160 and a height of 70; a direction without
// its flag keeps its present size.
void CustomContentSizeFitter::FitContent() const {
    Vec2 sum;
    for (const Ref<RectTransform>& child : children) sum += child ? child->Size() : Vec2(0);
    const Vec2 size = rectTransform->Size();
    rectTransform->SetSize({fitWidth ? sum.x : size.x, fitHeight ? sum.y : size.y});
}

void CustomContentSizeFitter::OnWake() {
    if (doFit) FitContent();
}

REGISTER_COMPONENT(CustomContentSizeFitter);

} // namespace game
