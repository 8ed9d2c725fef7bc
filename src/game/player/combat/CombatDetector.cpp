/*
 * Keeps the list of combat targets inside a trigger and picks the one to attack. Trigger events
 * and priority changes both end in `AddCombatTarget` or `RemoveCombatTarget`, which also start and
 * stop listening to the target's priority. References in the list can become empty, so the loops
 * test each one before use.
 */
#include "game/player/combat/CombatDetector.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace game {

namespace {
// Room reserved up front, so that a usual crowd does not make the list allocate; more targets
// still fit.
constexpr std::size_t UsualTargets = 16;
}

void CombatDetector::Describe(Fields& fields) {
    fields.Optional("_detectResource", _detectResource);
    fields.Optional("_canDetectPlayer", _canDetectPlayer);
    fields.Optional("_canBeBlocked", _canBeBlocked);
    fields.Optional("_blockLayer", _blockLayer);
    _currentTargets.reserve(UsualTargets);
}

CombatTarget* CombatDetector::GetHighestPriorityTarget() const {
    CombatTarget* best = nullptr;
    for (const Ref<CombatTarget>& target : _currentTargets) {
        const bool isBetter = target && (!best || target->CurrentPriority() > best->CurrentPriority());
        // The line test comes last, so it is made just for a target that would otherwise become
        // the best. A blocked one leaves the lead to a lower priority.
        if (isBetter && target->IsEnabled() && !IsBlocked(*target)) best = target.Get();
    }
    return best && best->CurrentPriority() >= 0 ? best : nullptr;
}

int CombatDetector::GetMaxPriority() const {
    int highest = std::numeric_limits<int>::min();
    for (const Ref<CombatTarget>& target : _currentTargets) {
        if (target) highest = std::max(highest, target->CurrentPriority());
    }
    return highest;
}

bool CombatDetector::IsBlocked(const CombatTarget& target) const {
    return _canBeBlocked && Physics::IsLineBlocked(GetNode().Position(), target.Position(), _blockLayer);
}

void CombatDetector::AddCombatTarget(CombatTarget& target) {
    if ((target.IsPlayer() && !_canDetectPlayer) || target.IsResource() != _detectResource) return;
    std::erase(_currentTargets, Ref<CombatTarget>());
    // A target that is already held raises no events again, for example when its priority changes
    // to another value of 0 or more.
    if (std::ranges::count(_currentTargets, Ref<CombatTarget>(target)) > 0) return;

    target.AddOnPriorityChangedAction(
        *this, [this](CombatTarget& changed, int priority) { OnPriorityChanged(changed, priority); });
    DetectedNewTarget.Raise(target);
    // Compared before the target joins the list, or it would be measured against itself and never
    // be higher. With 2 and 5 held, a 5 raises nothing here but a 6 does; with none held, the
    // first target does.
    if (GetMaxPriority() < target.CurrentPriority()) DetectedNewTargetHigherPriority.Raise(target);
    _currentTargets.emplace_back(target);
}

void CombatDetector::RemoveCombatTarget(CombatTarget& target) {
    // A target that was dropped for its priority and then leaves the trigger is not reported a
    // second time.
    if (std::erase(_currentTargets, &target) == 0) return;
    TargetExited.Raise(target);
    target.RemoveOnPriorityChangedAction(*this);
}

void CombatDetector::OnTriggerEntered(Collider& other) {
    if (auto* target = other.GetComponent<CombatTarget>()) AddCombatTarget(*target);
}

void CombatDetector::OnTriggerExited(Collider& other) {
    if (auto* target = other.GetComponent<CombatTarget>()) RemoveCombatTarget(*target);
}

// Dropping a target also ends the listening, so a later rise in priority does not bring it back
// through here. A value below -1 leaves the list as it is.
void CombatDetector::OnPriorityChanged(CombatTarget& target, int priority) {
    if (priority == CombatTarget::IgnoredPriority) {
        RemoveCombatTarget(target);
    } else if (priority >= 0) {
        AddCombatTarget(target);
    }
}

REGISTER_COMPONENT(CombatDetector);

} // namespace game
