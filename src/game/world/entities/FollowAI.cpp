#include "game/world/entities/FollowAI.h"

#include "game/core/level/IGameFactory.h"
#include "game/player/PlayerBehaviour.h"

namespace game {

namespace {
constexpr std::string_view Walk = "Walk";
constexpr std::string_view Idle = "Idle";
} // namespace

void FollowAI::Describe(Fields& fields) {
    fields.Required("navMeshAgent", navMeshAgent);
    fields.Required("animator", animator);
    fields.Optional("_onInit", _onInit);
}

void FollowAI::OnFrame() {
    if (!_onInit || !_gameFactory->IsLevelBuilt()) return;
    // Read first: a new destination leaves the distance unknown until its way has been planned.
    const bool hasArrived = navMeshAgent->RemainingDistance() <= navMeshAgent->StoppingDistance();
    const Vec3 dest = _gameFactory->GameController().PlayerBehaviour().Position();
    navMeshAgent->SetDestination(dest);
    animator->ResetTrigger(hasArrived ? Walk : Idle);
    animator->SetTrigger(hasArrived ? Idle : Walk);
}

REGISTER_COMPONENT(FollowAI);

} // namespace game
