#pragma once

#include <typeindex>

#include "game/Prelude.h"

namespace game {

/// The base of a component that asks for its siblings often: `GetComponent` remembers what it has found.
class ImprovedBehaviour : public Component {
public:
    /// Null when the node has no `T`; the next call then looks again.
    template <class T>
    T* GetComponent() const {
        const auto cached = _cachedComponents.find(typeid(T));
        if (cached != _cachedComponents.end()) return static_cast<T*>(cached->second);

        T* found = Component::GetComponent<T>();
        if (found) _cachedComponents.emplace(typeid(T), found);
        return found;
    }

private:
    /// Siblings end together with their node, so these cannot dangle.
    mutable std::map<std::type_index, void*> _cachedComponents;
};

} // namespace game
