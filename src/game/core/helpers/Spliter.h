#pragma once

#include "game/Prelude.h"

namespace game {

/// Marks a node that is only a heading in a scene's list of nodes. Having children is a fault of the content.
class Spliter final : public Component {
public:
    void Describe(Fields& fields) override;
};

} // namespace game
