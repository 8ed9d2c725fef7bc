#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/Global.h"
#include "engine/base/Ref.h"

namespace engine {

/// The running components of one type, in the order in which they joined. A component joins whenever it is enabled,
/// and drops out by itself some time after it stops running.
template <class T>
class Roster {
public:
    /// The part of a component that remembers whether it is listed. `T` has one named `rosterSeat`.
    class Seat {
        friend class Roster;
        bool taken = false;
    };

    static void Join(T& component) {
        if (std::exchange(component.rosterSeat.taken, true)) return;
        auto& members = Global<Roster>().members;
        // Keeps the list short in a run that never draws. Room for as many again keeps the sweeps rare.
        if (members.size() == members.capacity()) members.reserve(2 * Running().size());
        members.emplace_back(component);
    }

    static const std::vector<Ref<T>>& Running() {
        auto& members = Global<Roster>().members;
        std::erase_if(
            members, [](const Ref<T>& member) { return !member || !(member->rosterSeat.taken = member->IsRunning()); });
        return members;
    }

private:
    std::vector<Ref<T>> members;
};

} // namespace engine
