/*
 * Declares a portal made of a trigger zone, a cue and a target level. The state machine arrives
 * through Construct, which must have run before the player enters the zone, since Leave uses the
 * pointer unchecked.
 */
#pragma once

#include "game/Prelude.h"
#include "game/core/level/LevelType.h"
#include "game/world/entities/EffectCue.h"
#include "game/world/zones/PlayerTriggerZone.h"

namespace game {

class ApplicationStateMachine;

/// The hub's portal, which takes the player straight to a level.
class HubLevelLoader final : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(ApplicationStateMachine& stateMachine) { _applicationStateMachine = &stateMachine; }

    // The level is read when the player enters, so a change made before then still decides where
    // the portal leads.
    void SetTargetLevel(LevelType levelType) { _levelType = levelType; }
    LevelType TargetLevel() const { return _levelType; }
    const PlayerTriggerZone& Zone() const { return *playerTriggerZone; }

private:
    void OnFirstFrame() override;
    void Leave();

    Ref<PlayerTriggerZone> playerTriggerZone;
    LevelType _levelType = LevelType::Test;
    EffectCue _enterCue;
    ApplicationStateMachine* _applicationStateMachine = nullptr;
};

} // namespace game
