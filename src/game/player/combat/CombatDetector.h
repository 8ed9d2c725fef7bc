#pragma once

#include "game/Prelude.h"
#include "game/player/combat/CombatTarget.h"

namespace game {

/// Holds the targets inside its node's trigger: either the sources among them, or all the others.
class CombatDetector final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Of the enabled targets in sight, the earliest with the highest priority. Null when that priority is below 0.
    CombatTarget* GetHighestPriorityTarget() const;
    /// The smallest int while nothing is held.
    int GetMaxPriority() const;
    bool IsBlocked(const CombatTarget& target) const;

    void AddCombatTarget(CombatTarget& target);
    void RemoveCombatTarget(CombatTarget& target);

    // These two are raised before the target is held.
    Event<CombatTarget&> DetectedNewTarget;
    Event<CombatTarget&> DetectedNewTargetHigherPriority;
    Event<CombatTarget&> TargetExited;

private:
    void OnTriggerEntered(Collider& other) override;
    void OnTriggerExited(Collider& other) override;
    void OnPriorityChanged(CombatTarget& target, int priority);

    bool _detectResource = false;
    bool _canDetectPlayer = false;
    bool _canBeBlocked = false;
    LayerMask _blockLayer;

    /// In the order they entered.
    std::vector<Ref<CombatTarget>> _currentTargets;
};

} // namespace game
