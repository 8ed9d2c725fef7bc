#pragma once

#include "engine/particles/ParticleEffect.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/Prelude.h"

namespace game {

class StairFragmentBehaviour;

/// A stair that can fall to pieces and be put together again. Its pieces are children of the whole stair's mesh.
class StairBehaviour final : public Component {
public:
    void Describe(Fields& fields) override;

    void Destruct();
    /// Ends when every piece is back and the stair can be walked again.
    Task<> Restore();
    void ChangeColliderState(bool value);
    void ChangeFractureActiveState(bool value);

    bool IsWalkable() const;

private:
    void OnWake() override;

    Ref<MeshRenderer> fullMeshRender;
    Ref<Node> decal;
    Ref<Collider> blockCollider;
    std::vector<Ref<Collider>> colliders;
    Ref<ParticleEffect> restoreFinishParticle;
    std::vector<Ref<StairFragmentBehaviour>> _fragmentBehaviors;
};

/// A tool for whoever makes a stair: shows a random few of the targets and hides the rest.
class RandomFractureBehaviour final : public Component {
public:
    void Describe(Fields& fields) override;

    void Randomize();

private:
    void OnWake() override;

    std::vector<Ref<Node>> targets;
    /// Whether the level shuffles the targets as it loads.
    bool randomizeOnLoad = false;
};

} // namespace game
