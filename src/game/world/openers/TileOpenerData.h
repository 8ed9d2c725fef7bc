#pragma once

#include "game/Prelude.h"
#include "game/world/resources/GameResourceType.h"

namespace game {

/// One line of an opener's price, and how far it has been paid.
class TileOpenerData {
public:
    void Describe(Fields& fields) {
        fields.Optional("gameResourceType", gameResourceType);
        fields.Optional("targetCount", targetCount);
        fields.Check(targetCount >= 1, "targetCount must be at least 1");
    }

    game::GameResourceType GameResourceType() const { return gameResourceType; }
    int TargetCount() const { return targetCount; }
    bool NeedMoreResources() const { return CurrentCount < targetCount; }

    void SetMultiplier(float multiplier) { targetCount = CeilToInt(static_cast<float>(targetCount) * multiplier); }
    void CalculateTimeToSuckOneItem(float totalAbsorbTime) {
        TimeToSuckOneItem = totalAbsorbTime / static_cast<float>(targetCount);
    }

    /// Seconds from one unit to the next.
    float TimeToSuckOneItem = 0;
    /// Counts an item from the moment it leaves the player.
    int CurrentCount = 0;
    float PassedTime = 0;

private:
    game::GameResourceType gameResourceType = GameResourceType::Book;
    int targetCount = 1;
};

} // namespace game
