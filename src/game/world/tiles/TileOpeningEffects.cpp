/*
 * Subscribes to the nearest tile above in the first frame and answers its change to Opened with
 * particles and sound.
 */
#include "game/world/tiles/TileOpeningEffects.h"

#include "game/core/level/IGameFactory.h"
#include "game/world/tiles/TileBehaviour.h"

namespace game {

void TileOpeningEffects::Describe(Fields& fields) {
    fields.Required("particles", particles);
    fields.Required("sound", sound);
    fields.Check(GetNode().GetComponentInParents<TileBehaviour>(), "these effects belong below a tile");
}

void TileOpeningEffects::OnFirstFrame() {
    GetNode().GetComponentInParents<TileBehaviour>()->OnStateChanged.Subscribe(
        *this, [this](TileBehaviour&, TileState state) {
            // Restoring a tile raises Opened too. The level does not count as built then, so this
            // test keeps loading silent.
            if (state != TileState::Opened || !_gameFactory->IsLevelBuilt()) return;
            particles->Play();
            sound->Play();
        });
}

REGISTER_COMPONENT(TileOpeningEffects);

} // namespace game
