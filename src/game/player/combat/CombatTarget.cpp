/*
 * Holds a target's current priority and tells the listeners when it is set. Detectors may
 * unsubscribe in the middle of such a round, so the loop in `SetPriority` has to cope with a list
 * that shrinks under it.
 */
#include "game/player/combat/CombatTarget.h"

namespace game {

void CombatTarget::Describe(Fields& fields) {
    fields.Optional("_isResource", _isResource);
    fields.Optional("_isPlayer", _isPlayer);
    fields.Optional("_preferableSpell", _preferableSpell);
    fields.Optional("_priority", _priority);
    fields.Optional("_offset", _offset);
    _priorityListeners.reserve(1);
}

// Listeners are told even when the value is the same as before.
void CombatTarget::SetPriority(int newPriority) {
    _currentPriority = newPriority;
    for (std::size_t i = 0; i < _priorityListeners.size();) {
        // A copy, because a listener that removes itself would otherwise destroy the action while
        // it runs. With two listeners, the second then moves to index 0, so the index must stay.
        const PriorityListener listener = _priorityListeners[i];
        if (listener.owner) listener.action(*this, newPriority);
        // A listener may have removed itself.
        if (i < _priorityListeners.size() && _priorityListeners[i].owner == listener.owner) ++i;
    }
}

void CombatTarget::AddOnPriorityChangedAction(const Object& owner, PriorityAction action) {
    const auto isOwners = [&owner](const PriorityListener& listener) { return listener.owner == &owner; };
    if (std::ranges::none_of(_priorityListeners, isOwners)) _priorityListeners.push_back({owner, std::move(action)});
}

void CombatTarget::RemoveOnPriorityChangedAction(const Object& owner) {
    std::erase_if(_priorityListeners, [&owner](const PriorityListener& listener) { return listener.owner == &owner; });
}

REGISTER_COMPONENT(CombatTarget);

} // namespace game
