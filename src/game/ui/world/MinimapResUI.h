#pragma once

#include "game/Prelude.h"
#include "game/world/openers/TileOpenerBehaviour.h"

namespace game {

/// Keeps the map's copy of an opener's price on its own layer, which only the map's camera sees.
class MinimapResUI final : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("currnetOpenerBehaviour", currnetOpenerBehaviour); }

private:
    void OnWake() override;

    Ref<TileOpenerBehaviour> currnetOpenerBehaviour;
};

} // namespace game
