/*
 * Records a node and its direct children at construction, and tells by address whether a given
 * node is among them.
 */
#include "game/world/entities/CombinedMeshData.h"

namespace game {

CombinedMeshData::CombinedMeshData(Node& parent)
    : parent(parent), child(parent.Children().begin(), parent.Children().end()) {}

bool CombinedMeshData::Contains(const Node& node) const {
    const auto isNode = [&node](const Ref<Node>& recorded) { return recorded.Get() == &node; };
    return isNode(parent) || std::ranges::any_of(child, isNode);
}

} // namespace game
