#pragma once

#include "game/Prelude.h"
#include "game/core/level/GameController.h"
#include "game/core/save/LevelData.h"

namespace game {

/// Builds each level once its scene has loaded, and is how components reach the level afterwards.
class IGameFactory {
public:
    virtual ~IGameFactory() = default;

    virtual Task<> Initialize(LevelType levelType) = 0;

    /// The root object of the level. It is the previous level's until the build replaces it, and asking for it before
    /// the first build throws: use it from `WhenInitialized` on.
    virtual game::GameController& GameController() const = 0;

    /// The saved record of the level whose scene is loaded, from the start of its build on; null before that.
    virtual LevelData* CurrentLevelData() const = 0;

    /// True from `OnInitialize` until the level's scene is unloaded.
    virtual bool IsLevelBuilt() const = 0;

    /// How a component finishes its set-up. Calls `action`, a method of `owner` or a lambda, once: when the level has
    /// been built, or at once if it already is.
    ///
    ///     void Door::OnWake() { _gameFactory->WhenInitialized(*this, &Door::RestoreState); }
    template <class Owner, class Action>
    void WhenInitialized(Owner& owner, Action action) {
        if (!IsLevelBuilt()) {
            OnInitialize.SubscribeOnce(owner, std::move(action));
        } else if constexpr (std::is_member_function_pointer_v<Action>) {
            (owner.*action)();
        } else {
            action();
        }
    }

    /// Raised for every level that has been built. For what outlives a level; its own parts use `WhenInitialized`.
    Event<> OnInitialize;
};

} // namespace game
