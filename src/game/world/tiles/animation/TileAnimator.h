#pragma once

#include "game/Prelude.h"
#include "game/world/tiles/animation/ITileAnimator.h"

namespace game {

class FracturedTileItemBehaviour;

/// Builds a tile up around the player: fractured items fly together, and the others pop up on them.
class TileAnimator final : public ITileAnimator, public TaskOwner {
public:
    void Initialize(const std::vector<Ref<TileItemBehaviour>>& tileItems) override;
    void OpenAnimated() override { StartTask(Assemble()); }
    void OpenInstantly() override;
    void CloseInstantly() override;
    void ReadyToOpen() override;

private:
    Task<> Assemble();
    void SetPlainItemsActive(bool value) const;

    std::vector<Ref<TileItemBehaviour>> _tileItemBehaviours;
    std::vector<Ref<FracturedTileItemBehaviour>> _fracturedItemBehaviours;
};

} // namespace game
