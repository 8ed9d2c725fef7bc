#pragma once

#include "game/Prelude.h"

namespace game {

/// Covers the screen while a scene changes. A callback runs when its animation has ended, and may be empty.
class ISceneFaderAnimation {
public:
    virtual ~ISceneFaderAnimation() = default;

    virtual void Hide(Callback<> callback) = 0;
    virtual void HideImmediately() = 0;
    virtual void Show(Callback<> callback) = 0;
    virtual void ShowImmediately() = 0;
};

} // namespace game
