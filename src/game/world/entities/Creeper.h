#pragma once

#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/Prelude.h"
#include "game/core/foundation/ImprovedBehaviour.h"
#include "game/world/entities/EffectCue.h"
#include "game/world/entities/SingleUseRecord.h"

namespace game {

class IGameFactory;

/// Vines across the way, which a player who has ever held a torch burns down for good.
class Creeper final : public ImprovedBehaviour {
public:
    void Describe(Fields& fields) override;
    void Construct(IGameFactory& gameFactory, ISaveLoadService& saveLoadService);

    /// The trigger to step into. It is off once the vines have been lit.
    const Collider& Trigger() const { return *creeperCollider; }

private:
    void OnWake() override;
    void OnTriggerEntered(Collider& other) override;
    void Restore();
    Task<> ShowTheFire(Ref<Node> player);
    void Burn();

    /// The solid that blocks the way.
    Ref<Collider> col;
    /// The trigger, on this node.
    Ref<Collider> creeperCollider;
    std::vector<Ref<MeshRenderer>> renderers;
    float burnTime = 3;
    /// The mark on the ground.
    Ref<Node> tile;
    Ref<Node> lookAtPos;
    EffectCue burnCue;

    Ref<IdProperty> _idProperty;
    SingleUseRecord _record;
    IGameFactory* _gameFactory = nullptr;
    ISaveLoadService* _saveLoadService = nullptr;
};

} // namespace game
