/*
 * Switches its own node on or off to match the opened state of the tile on the parent node.
 */
#include "game/world/entities/MinimapTileSpriteEditor.h"

namespace game {

void MinimapTileSpriteEditor::OnFirstFrame() {
    if (const Node* parent = GetNode().Parent()) _parentTileBehaviour = parent->GetComponent<TileBehaviour>();
    if (!_parentTileBehaviour) return;
    _parentTileBehaviour->OnStateChanged.Subscribe(*this, &MinimapTileSpriteEditor::Refresh);
    // The event reports later changes, so the state at the start has to be applied by hand.
    Refresh();
}

REGISTER_COMPONENT(MinimapTileSpriteEditor);

} // namespace game
