#pragma once

#include "game/world/resources/GameResourceType.h"

namespace game {

/// Passes the resources that the player collects on to the bar of the running active period.
class ChallengeBarCollectionService {
public:
    void DropResource(GameResourceType type, float count) { OnResourceDrop.Raise(type, count); }

    Event<GameResourceType, float> OnResourceDrop;
};

} // namespace game
