#pragma once

#include "game/Prelude.h"

namespace game {

/// A node together with the direct children that it had when the record was made.
struct CombinedMeshData {
    explicit CombinedMeshData(Node& parent);

    bool Contains(const Node& node) const;

    Ref<Node> parent;
    std::vector<Ref<Node>> child;
};

} // namespace game
