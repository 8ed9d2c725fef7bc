#pragma once

#include "game/Prelude.h"
#include "game/core/foundation/SceneSingleton.h"

namespace game {

class CoinsUI;
class TileProgressionUI;

/// Where gameplay finds the parts of the HUD.
class MenuUI final : public SceneSingleton<MenuUI> {
public:
    void Describe(Fields& fields) override;

    /// The HUD's root, which story steps hide.
    Node& UIHolder() const { return *uiHolder; }
    /// An anchor at the middle of the screen.
    Node& MiddleTranform() const { return *middle; }
    game::TileProgressionUI& TileProgressionUI() const { return *_tileProgressionUI; }

private:
    Ref<Node> uiHolder;
    Ref<CoinsUI> coinsUI;
    Ref<Node> middle;
    Ref<game::TileProgressionUI> _tileProgressionUI;
};

} // namespace game
