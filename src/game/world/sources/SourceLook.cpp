/*
 * Passes each new health of its source to the derived look's OnHpChanged, and switches its own
 * frame updates off at the start.
 */
#include "game/world/sources/SourceLook.h"

namespace game {

void SourceLook::Describe(Fields& fields) {
    fields.Required("gameResourceSourceBehaviour", gameResourceSourceBehaviour);
}

void SourceLook::OnFirstFrame() {
    gameResourceSourceBehaviour->HpChanged.Subscribe(
        *this, [this](GameResourceSourceBehaviour&, int newHp) { OnHpChanged(newHp); });
    SetEnabled(false);
}

} // namespace game
