#include "game/core/presentation/safearea/SafeAreaLayout.h"

#include "engine/canvas/RectTransform.h"
#include "game/core/presentation/safearea/SafeAreaAnchors.h"

namespace game {

using TessaroExtensions::SafeArea;

void SafeAreaLayout::Describe(Fields& fields) {
    fields.Check(GetComponent<RectTransform>(), "a safe-area layout needs a RectTransform on its node");
}

void SafeAreaLayout::ApplySafeArea() const {
    // A scene that is loaded without the game around it has had no refresh yet.
    SafeArea::Refresh();
    RequireComponent<RectTransform>().SetAnchors(SafeArea::AnchorMin(), SafeArea::AnchorMax());
}

REGISTER_COMPONENT(SafeAreaLayout);

} // namespace game
