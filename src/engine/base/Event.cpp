/*
 * Keeps an event's subscribers and calls them, while handlers may subscribe, unsubscribe or raise
 * again. Removal only stamps an entry with the list's clock; `Sweep` erases it once no raise is
 * running. Nothing here locks, so threads must not share an event without their own locking.
 */
#include "engine/base/Event.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/base/Log.h"

namespace engine {

/// Shared with every raise in progress, so that a handler may destroy the event. Entries stay where they are until
/// the last raise is over.
struct EventBase::List {
    static constexpr std::uint64_t Never = std::numeric_limits<std::uint64_t>::max();

    struct Entry {
        Ref<const Object> owner;
        Handler handler;
        Subscription id;
        bool once;
        /// A raise that began before this moment still calls the handler.
        std::uint64_t removedAt = Never;

        bool IsSubscribed() const { return owner && removedAt == Never; }
    };

    // If a raise began at 5 and an entry is removed at 6, that raise still calls it, but one that
    // begins at 7 does not.
    template <class Condition>
    void Remove(Condition matches) {
        for (const auto& entry : entries) {
            if (entry->removedAt == Never && matches(*entry)) entry->removedAt = ++clock;
        }
        Sweep();
    }

    void Sweep() {
        if (raises == 0) std::erase_if(entries, [](const auto& entry) { return !entry->IsSubscribed(); });
    }

    std::vector<std::unique_ptr<Entry>> entries;
    std::uint64_t clock = 0;
    int raises = 0;
};

Subscription EventBase::Add(const Object& owner, Handler handler, bool once) {
    if (!list) list = std::make_shared<List>();
    // Sweeping before the vector grows reclaims entries whose owners are gone, which nobody
    // unsubscribes.
    if (list->entries.size() == list->entries.capacity()) list->Sweep();
    // The clock is raised first, so ids start at 1 and never equal `Subscription::None`.
    const Subscription id{++list->clock};
    list->entries.push_back(std::make_unique<List::Entry>(List::Entry{owner, std::move(handler), id, once}));
    return id;
}

void EventBase::Unsubscribe(const Object& owner) {
    if (list) list->Remove([&](const List::Entry& entry) { return entry.owner == &owner; });
}

void EventBase::Unsubscribe(Subscription subscription) {
    if (list) list->Remove([&](const List::Entry& entry) { return entry.id == subscription; });
}

void EventBase::Clear() {
    if (list) list->Remove([](const List::Entry&) { return true; });
}

bool EventBase::HasSubscribers() const {
    return list && std::ranges::any_of(list->entries, [](const auto& entry) { return entry->IsSubscribed(); });
}

void EventBase::Call(void* arguments, std::string_view isolatedOccasion) const {
    if (!list || list->entries.empty()) return;

    // Its destructor also runs when a handler throws; otherwise `raises` would stay above 0 and
    // nothing would be swept again.
    struct Raise {
        std::shared_ptr<List> list;
        ~Raise() {
            --list->raises;
            list->Sweep();
        }
    } raise{list};
    List& held = *raise.list;
    ++held.raises;

    const std::uint64_t began = ++held.clock;
    // The count is fixed here, so handlers added during the raise wait for the next one.
    for (std::size_t i = 0, count = held.entries.size(); i < count; ++i) {
        List::Entry& entry = *held.entries[i];
        if (entry.removedAt < began || !entry.owner) continue;
        // Marked before the call, and with 0 rather than the clock, so that raises already in
        // progress skip it too.
        if (entry.once) entry.removedAt = 0;
        try {
            entry.handler(arguments);
        } catch (...) {
            if (isolatedOccasion.empty()) throw;
            Log::CurrentException(isolatedOccasion);
        }
    }
}

} // namespace engine
