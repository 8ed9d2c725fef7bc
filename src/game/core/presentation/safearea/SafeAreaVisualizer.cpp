/*
 * Lays three panels over the shared anchors every frame, so that a change of the screen shows at
 * once. The refresh comes first because ApplySafeArea only reads the anchors.
 */
#include "game/core/presentation/safearea/SafeAreaVisualizer.h"

#include "game/core/presentation/safearea/SafeAreaAnchors.h"

namespace game {

using TessaroExtensions::SafeArea;

void SafeAreaVisualizer::Describe(Fields& fields) {
    fields.Required("safeAreaPanel", safeAreaPanel);
    fields.Required("topPanel", topPanel);
    fields.Required("bottomPanel", bottomPanel);
}

void SafeAreaVisualizer::OnFrame() {
    SafeArea::Refresh();
    ApplySafeArea();
}

void SafeAreaVisualizer::ApplySafeArea() const {
    // With anchors from 0.1 to 0.95 in height, the top panel covers 0.95 to 1 and the bottom one 0
    // to 0.1, both across the full width.
    topPanel->SetAnchors({0, SafeArea::AnchorMax().y}, {1, 1});
    safeAreaPanel->SetAnchors(SafeArea::AnchorMin(), SafeArea::AnchorMax());
    bottomPanel->SetAnchors({0, 0}, {1, SafeArea::AnchorMin().y});
}

REGISTER_COMPONENT(SafeAreaVisualizer);

} // namespace game
