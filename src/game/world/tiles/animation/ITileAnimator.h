#pragma once

#include "game/Prelude.h"

namespace game {

class TileItemBehaviour;

/// Shows and hides what stands on one tile.
class ITileAnimator {
public:
    virtual ~ITileAnimator() = default;

    virtual void Initialize(const std::vector<Ref<TileItemBehaviour>>& tileItems) = 0;
    virtual void OpenAnimated() = 0;
    /// Raises `OnOpenComplete` before it returns.
    virtual void OpenInstantly() = 0;
    virtual void CloseInstantly() = 0;
    virtual void ReadyToOpen() = 0;

    Event<> OnOpenComplete;
};

} // namespace game
