#pragma once

#include "game/Prelude.h"

namespace game {

/// The base of a component that exists once, and that others reach through `T::Instance()`. The first one to wake is
/// the instance until it is destroyed; any other runs on without being registered.
template <class T>
class SceneSingleton : public Component {
public:
    /// Empty, with a line in the log, when there is none.
    static Ref<T> Instance() {
        if (!HasInstance()) Log::Info("{}: the single instance is null", TypeName(typeid(T)));
        return Global<Registration>().instance;
    }

    /// Asks without logging, for callers that can do without the instance.
    static bool HasInstance() { return static_cast<bool>(Global<Registration>().instance); }

protected:
    /// Takes the place of `OnWake`, so that no derived class can forget to register first.
    virtual void OnSingletonWake() {}

private:
    struct Registration {
        Ref<T> instance;
    };

    void OnWake() final {
        if (!HasInstance()) Global<Registration>().instance = static_cast<T*>(this);
        OnSingletonWake();
    }
};

} // namespace game
