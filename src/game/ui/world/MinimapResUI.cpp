#include "game/ui/world/MinimapResUI.h"

namespace game {

namespace {

void SpreadLayer(const Node& node) {
    for (Node* child : node.Children()) {
        child->SetLayer(node.GetLayer());
        SpreadLayer(*child);
    }
}

} // namespace

void MinimapResUI::OnWake() {
    // The lines are made later, and take their parent's layer.
    currnetOpenerBehaviour->OnInitialize.Subscribe(*this, [this] { SpreadLayer(GetNode()); });
}

REGISTER_COMPONENT(MinimapResUI);

} // namespace game
