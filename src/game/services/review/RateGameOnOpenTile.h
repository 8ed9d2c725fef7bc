#pragma once

#include "game/Prelude.h"

namespace game {

class TileBehaviour;

/// Asks for a store review when a chosen tile opens, or is restored as open.
class RateGameOnOpenTile final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnFirstFrame() override;

    Ref<TileBehaviour> _tileOpenedToShow;
};

} // namespace game
