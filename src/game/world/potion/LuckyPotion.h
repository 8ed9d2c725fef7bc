#pragma once

#include "game/ui/banners/TileProgressionUI.h"

namespace game {

class IGameFactory;

/// A dropped lucky potion, which leaps to the player and is used up over their head.
class LuckyPotion final : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(IGameFactory& gameFactory) { _gameFactory = &gameFactory; }

    void DropPotion() { StartTask(Fly()); }

    Event<LuckyPotion&> OnDrop;

private:
    Task<> Fly();

    Asset<NewLevelText> _text;
    IGameFactory* _gameFactory = nullptr;
};

} // namespace game
