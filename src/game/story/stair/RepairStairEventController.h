/*
 * Declares the component that joins two trigger zones, a dialogue, a destroyer and a stair into
 * one scene, with Construct due before OnWake, which uses the factory unchecked.
 */
#pragma once

#include "engine/dialogue/DialogueRunner.h"
#include "game/Prelude.h"
#include "game/world/zones/PlayerTriggerZone.h"

namespace game {

class IGameFactory;
class StairBehaviour;
class VovazavovStairDestroyer;

/// The stair scene of the dream: a talk at the stair's foot, the sorcerer breaks it, and "Rebuildio!" mends it.
class RepairStairEventController final : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(IGameFactory& gameFactory) { _gameFactory = &gameFactory; }

    // The accessors dereference their fields directly, so they need the references that Describe
    // marks as required.
    PlayerTriggerZone& StartZone() const { return *startTriggerZone; }
    PlayerTriggerZone& RepairZone() const { return *repairTriggerZone; }
    StairBehaviour& Stair() const { return *stairBehaviour; }

private:
    void OnWake() override;
    void Initialize();
    void OnStartZoneEntered();
    void OnDialogueFinished();
    Task<> BreakStair();
    Task<> Repair();

    Ref<VovazavovStairDestroyer> vovazavovStairDestroyer;
    Ref<PlayerTriggerZone> startTriggerZone;
    Ref<PlayerTriggerZone> repairTriggerZone;
    Ref<StairBehaviour> stairBehaviour;
    Ref<DialogueRunner> dialogueTreeController;
    Asset<DialogueTree> dialogueTree;
    Ref<DialogueActor> dialogueActor;

    bool _hasStarted = false;
    // Like _hasStarted, it is not cleared again, so one component plays the scene and the repair
    // at most once.
    bool _isRepairing = false;
    IGameFactory* _gameFactory = nullptr;
};

} // namespace game
