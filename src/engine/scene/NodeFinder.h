#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace engine {

/// Resolves the references of one component while a scene or a copy of a template is built.
///
/// A name means the nearest node of that name: the component's own node or one below it, else one below its parent,
/// and so on outward, so that each copy of a template finds its own parts. Two that are equally near are an error.
/// "A/B" is the nearest B below the nearest A; "." is the own node and ".." its parent.
class NodeFinder {
public:
    /// A built node under its name; `order` keeps the nodes of one name in the order in which they were built.
    struct Entry {
        std::string_view name;
        int order;
        Node* node;
    };
    /// Every built node, sorted by name (`Sort`) before anything is resolved.
    using Index = std::vector<Entry>;

    static void Sort(Index& index);

    NodeFinder(const Index& index, Node& origin) : index(index), origin(origin) {}

    /// The named node, or null for a null value.
    static Node* Resolve(const DataValue& reference, const ReadContext& context);
    [[noreturn]] static void FailWithoutComponent(const DataValue& reference, const std::type_info& type);

private:
    Node* Nearest(std::string_view name, const Node& from, bool belowOnly, const DataValue& reference) const;

    const Index& index;
    Node& origin;
};

/// A reference to a component names the node that carries it.
template <class T>
struct Codec<Ref<T>> {
    static void Read(const DataValue& value, Ref<T>& out, const ReadContext& context) {
        Node* node = NodeFinder::Resolve(value, context);
        if constexpr (std::is_same_v<T, Node>) {
            out = node;
        } else {
            out = node ? node->GetComponent<T>() : nullptr;
            if (node && !out) NodeFinder::FailWithoutComponent(value, typeid(T));
        }
    }
};

} // namespace engine
