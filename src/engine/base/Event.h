#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <tuple>

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"

namespace engine {

/// Names one subscription, for an owner that has several on the same event.
enum class Subscription : std::uint64_t { None };

/// The part of `Event` that does not depend on its arguments.
class EventBase {
public:
    EventBase() = default;
    /// Subscribers belong to one object: a copy starts with none, and assignment keeps those already there.
    EventBase(const EventBase&) {}
    EventBase& operator=(const EventBase&) { return *this; } // NOLINT(bugprone-unhandled-self-assignment)
    EventBase(EventBase&&) = default;
    EventBase& operator=(EventBase&&) = default;

    /// Removes every subscription of this owner.
    void Unsubscribe(const Object& owner);
    void Unsubscribe(Subscription subscription);
    void Clear();
    bool HasSubscribers() const;

protected:
    /// Receives the address of the tuple of arguments.
    using Handler = Callback<void(void*)>;

    Subscription Add(const Object& owner, Handler handler, bool once);
    void Call(void* arguments, std::string_view isolatedOccasion) const;

private:
    struct List;
    std::shared_ptr<List> list;
};

/// Calls its subscribers at once, in the order they subscribed, over the list as it stood when raised. A subscription
/// ends with its owner, so nobody has to unsubscribe to be safe. Raising allocates nothing.
///
///     zone->OnEnter.Subscribe(*this, &Door::Open);
///     tile->OnStateChanged.Subscribe(*this, [this](TileBehaviour&, TileState state) { ... });
///
/// A handler takes either all of the arguments or none.
template <class... Args>
class Event : public EventBase {
public:
    template <class Owner, class F>
    Subscription Subscribe(Owner& owner, F handler) {
        return Add(owner, Wrap(owner, std::move(handler)), false);
    }

    /// Unsubscribes by itself just before the first call.
    template <class Owner, class F>
    Subscription SubscribeOnce(Owner& owner, F handler) {
        return Add(owner, Wrap(owner, std::move(handler)), true);
    }

    void Raise(Args... args) const {
        std::tuple<Args&...> arguments{args...};
        Call(&arguments, {});
    }

    /// Like `Raise`, but a handler that throws is logged as an error of `occasion`, and the others still run.
    void RaiseIsolated(std::string_view occasion, Args... args) const {
        std::tuple<Args&...> arguments{args...};
        Call(&arguments, occasion);
    }

private:
    template <class Owner, class F>
    static Handler Wrap(Owner& owner, F handler) {
        if constexpr (std::is_member_function_pointer_v<F>) {
            return [self = &owner, handler](void* arguments) { Invoke(arguments, handler, self); };
        } else {
            return [handler = std::move(handler)](void* arguments) mutable { Invoke(arguments, handler); };
        }
    }

    template <class F, class... Self>
    static void Invoke(void* arguments, F& handler, Self... self) {
        if constexpr (std::is_invocable_v<F&, Self..., Args&...>) {
            std::apply([&](Args&... args) { std::invoke(handler, self..., args...); },
                       *static_cast<std::tuple<Args&...>*>(arguments));
        } else {
            std::invoke(handler, self...);
        }
    }
};

} // namespace engine
