#include "game/story/carts/SitOnCart.h"

#include "engine/physics/Collider.h"
#include "game/core/level/IGameFactory.h"
#include "game/player/PlayerBehaviour.h"

namespace game {

void SitOnCart::Describe(Fields& fields) {
    fields.Optional("_onSitParticles", _onSitParticles);
    fields.Check(GetComponent<Collider>(), "a seat needs a trigger collider on its node");
}

void SitOnCart::OnFirstFrame() {
    RequireComponent<Collider>().SetTrigger(true);
}

void SitOnCart::OnTriggerEntered(Collider& other) {
    if (_teleported || !_gameFactory->IsLevelBuilt() || !other.GetComponent<PlayerBehaviour>()) return;
    // A rider carried in by a ride that ends here, or anyone else held, is not sitting down.
    if (!_gameFactory->GameController().PlayerBehaviour().HasControl()) return;
    _teleported = true;
    if (_onSitParticles) _onSitParticles->Play();
    OnSit.Raise(_gameFactory->GameController().PlayerBehaviour());
}

REGISTER_COMPONENT(SitOnCart);

} // namespace game
