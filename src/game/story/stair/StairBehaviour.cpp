/*
 * Switches a stair between a whole mesh and loose pieces, keeping rendering, walking colliders and
 * a blocking collider in step. OnWake gathers the pieces and sets the whole state, Destruct swaps
 * to the broken one, and Restore waits for the pieces before swapping back. A second component
 * shows a random choice of nodes.
 */
#include "game/story/stair/StairBehaviour.h"

#include "game/story/stair/StairFragmentBehaviour.h"

namespace game {

void StairBehaviour::Describe(Fields& fields) {
    fields.Required("fullMeshRender", fullMeshRender);
    fields.Optional("decal", decal);
    fields.Required("blockCollider", blockCollider);
    fields.Required("colliders", colliders);
    fields.Optional("restoreFinishParticle", restoreFinishParticle);
}

void StairBehaviour::OnWake() {
    // Inactive pieces are included, as they may already be hidden when the stair wakes.
    _fragmentBehaviors =
        fullMeshRender->GetNode().GetComponentsInChildren<StairFragmentBehaviour>(Search::IncludeInactive);
    fullMeshRender->SetEnabled(true);
    blockCollider->SetEnabled(false);
    if (decal) decal->SetActive(true);
    ChangeColliderState(true);
    // Each piece records its resting place here, so this must come before the first Destruct.
    for (const auto& fragment : _fragmentBehaviors) fragment->Init();
    ChangeFractureActiveState(false);
}

void StairBehaviour::ChangeColliderState(bool value) {
    for (const auto& collider : colliders) collider->SetEnabled(value);
}

void StairBehaviour::ChangeFractureActiveState(bool value) {
    for (const auto& fragment : _fragmentBehaviors) fragment->GetNode().SetActive(value);
}

bool StairBehaviour::IsWalkable() const {
    // The first collider stands for the rest, which ChangeColliderState switches together; a stair
    // without colliders does not count as walkable.
    return !colliders.empty() && colliders.front()->IsEnabled() && !blockCollider->IsEnabled();
}

void StairBehaviour::Destruct() {
    if (decal) decal->SetActive(false);
    ChangeColliderState(false);
    blockCollider->SetEnabled(true);
    // Only the renderer is switched off, not its node, because the pieces are children of that
    // node.
    fullMeshRender->SetEnabled(false);
    for (const auto& fragment : _fragmentBehaviors) fragment->Destruct();
}

Task<> StairBehaviour::Restore() {
    std::vector<Task<>> returns;
    returns.reserve(_fragmentBehaviors.size());
    for (const auto& fragment : _fragmentBehaviors) returns.push_back(fragment->Restore());
    // The pieces travel side by side, so the wait lasts as long as the slowest one.
    co_await WhenAll(std::move(returns));
    ChangeFractureActiveState(false);
    ChangeColliderState(true);
    if (restoreFinishParticle) restoreFinishParticle->Play();
    blockCollider->SetEnabled(false);
    fullMeshRender->SetEnabled(true);
    if (decal) decal->SetActive(true);
}

void RandomFractureBehaviour::Describe(Fields& fields) {
    fields.Optional("targets", targets);
    fields.Optional("randomizeOnLoad", randomizeOnLoad);
}

void RandomFractureBehaviour::OnWake() {
    if (randomizeOnLoad) Randomize();
}

void RandomFractureBehaviour::Randomize() {
    if (targets.empty()) return;
    Random::Shuffle(targets);
    for (const auto& target : targets) target->SetActive(false);
    // At most one less than the number of targets, so at least one stays hidden. Draws may repeat:
    // with 5 targets, a count of 3 and draws of 2, 0 and 2, only two are shown.
    const int count = Random::Int(0, static_cast<int>(targets.size()) - 1);
    for (int i = 0; i < count; ++i) targets[Random::IntBelow(0, static_cast<int>(targets.size()))]->SetActive(true);
}

REGISTER_COMPONENT(StairBehaviour);
REGISTER_COMPONENT(RandomFractureBehaviour);

} // namespace game
