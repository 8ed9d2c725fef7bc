/*
 * Finds the node that a reference in content means, as seen from the component that holds it.
 * `Resolve` walks the names between the slashes and has `Nearest` pick, for each, the node of that
 * name with the shortest route. The index must have gone through `Sort` first, since names are
 * found by binary search. A name that leads nowhere gives an `IncompleteError`, while a tie for
 * the nearest fails as ambiguous.
 */
#include "engine/scene/NodeFinder.h"

#include <algorithm>

#include <fmt/core.h>

namespace engine {

namespace {

/// Steps up from `from` to the lowest ancestor that both share, and from there down to `to`.
std::pair<int, int> Route(const Node& from, const Node& to) {
    // A child is {0, 1} away, the parent {1, 0} and a sibling {1, 1}. Two nodes at the top share
    // no ancestor here, so `shared` ends as null and they too are {1, 1} apart.
    int up = 0;
    const Node* shared = &from;
    for (; shared && !to.IsUnder(*shared); shared = shared->Parent()) ++up;
    int down = 0;
    for (const Node* node = &to; node != shared; node = node->Parent()) ++down;
    return {up, down};
}

} // namespace

void NodeFinder::Sort(Index& index) {
    std::ranges::sort(index, {}, [](const Entry& entry) { return std::pair(entry.name, entry.order); });
}

Node* NodeFinder::Resolve(const DataValue& reference, const ReadContext& context) {
    if (reference.IsNull()) return nullptr;
    if (!context.nodes) reference.Fail("only a component can refer to a node");
    if (!reference.IsScalar()) reference.Fail("expected a node's name");

    Node* node = &context.nodes->origin;
    bool belowOnly = false;
    for (std::string_view rest = reference.Text(); node;) {
        const std::size_t slash = rest.find('/');
        const std::string_view name = rest.substr(0, slash);
        if (name == "..") {
            // Above a top node this gives null, which ends the loop and is reported like a missing
            // name.
            node = node->Parent();
        } else if (name != ".") {
            node = context.nodes->Nearest(name, *node, belowOnly, reference);
        }
        if (node && slash == std::string_view::npos) return node;
        // If the last name was not found, `slash + 1` wraps round to 0, nothing is removed, and
        // the null node ends the loop.
        rest.remove_prefix(slash + 1);
        // The first name may lie anywhere, but each later one must be below the node reached so
        // far.
        belowOnly = true;
    }

    std::vector<std::string_view> names;
    for (const Entry& entry : context.nodes->index) {
        // Equal names are neighbours in the sorted index, so comparing with the last one is enough
        // to list each once.
        if (names.empty() || names.back() != entry.name) names.push_back(entry.name);
    }
    throw IncompleteError(reference.Place(), fmt::format("there is no node '{}'{}", reference.Text(),
                                                         SuggestName(reference.Text(), names)));
}

Node* NodeFinder::Nearest(std::string_view name, const Node& from, bool belowOnly, const DataValue& reference) const {
    const auto candidates = std::ranges::equal_range(index, name, {}, &Entry::name);

    Node* nearest = nullptr;
    Node* rival = nullptr;
    std::pair<int, int> shortest;
    for (const Entry& entry : candidates) {
        Node* candidate = entry.node;
        const std::pair<int, int> route = Route(from, *candidate);
        if (belowOnly && (route.first > 0 || candidate == &from)) continue;
        // Pairs compare by steps up first, so a node 5 levels below, {0, 5}, beats the parent, {1,
        // 0}. A shorter route also clears the rival, as a tie between farther nodes does not
        // matter.
        if (!nearest || route < shortest) {
            nearest = candidate;
            rival = nullptr;
            shortest = route;
        } else if (route == shortest) {
            rival = candidate;
        }
    }
    if (rival) reference.Fail(fmt::format("'{}' could be {} or {}", name, nearest->Path(), rival->Path()));
    return nearest;
}

void NodeFinder::FailWithoutComponent(const DataValue& reference, const std::type_info& type) {
    throw IncompleteError(reference.Place(), fmt::format("the node '{}' has no {}", reference.Text(), TypeName(type)));
}

} // namespace engine
