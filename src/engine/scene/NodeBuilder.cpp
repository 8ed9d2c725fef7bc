/*
 * Builds nodes and components from expanded definitions in two passes. The first makes the nodes
 * depth first and attaches their components, noting each node in an index and each component with
 * its definition. The index is then sorted, and the second pass reads the components' fields, with
 * a `NodeFinder` to resolve references to nodes. The definitions must stay in place until the
 * build ends, since the second pass reaches them through pointers.
 */
#include "engine/scene/NodeBuilder.h"

#include "engine/content/ContentLibrary.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {
// Serves only to suggest a spelling for an unknown key. It also lists `template`, `with` and
// `overrides`, which `AddNode` does not handle itself.
constexpr std::array<std::string_view, 11> NodeKeys{"name",  "template", "with",  "overrides", "position", "rotation",
                                                    "scale", "active",   "layer", "survives",  "children"};

/// What a member of a node other than its components is; a key that names neither is an error when it is built.
bool IsNodeKey(std::string_view key) {
    return key == "name" || key == "position" || key == "rotation" || key == "scale" || key == "active" ||
           key == "layer" || key == "survives" || key == "children";
}

std::size_t ComponentsOf(const DataValue& definition) {
    return static_cast<std::size_t>(
        std::ranges::count_if(definition.Items(), [](const DataValue& member) { return !IsNodeKey(member.Key()); }));
}

/// Counts the nodes and components in a definition and below it, so that the builder's lists are sized once.
void Count(const DataValue& definition, std::size_t& nodes, std::size_t& components) {
    ++nodes;
    components += ComponentsOf(definition);
    for (const DataValue& child : definition["children"].Items()) Count(child, nodes, components);
}
} // namespace

thread_local NodeBuilder::Lists NodeBuilder::spare;

std::unique_ptr<Node> NodeBuilder::Build(std::span<const DataValue> nodes, Layer parentLayer,
                                         const FaultHandler& onFault) {
    // The holder has no parent and is not live, so the nodes created under it are not live either.
    // If the build throws, it takes them all down with it.
    std::unique_ptr<Node> holder(new Node(""));
    holder->layer = parentLayer;
    BuildUnder(*holder, nodes, onFault);
    return holder;
}

void NodeBuilder::BuildUnder(Node& holder, std::span<const DataValue> nodes, const FaultHandler& onFault) {
    // Every node and component exists before any field is read, so references may point anywhere.
    // A build within a build finds no spare lists and makes its own.
    NodeBuilder builder;
    builder.index = std::exchange(spare.index, {});
    builder.components = std::exchange(spare.components, {});
    std::size_t nodeCount = 0;
    std::size_t componentCount = 0;
    for (const DataValue& node : nodes) Count(node, nodeCount, componentCount);
    builder.index.reserve(nodeCount);
    builder.components.reserve(componentCount);
    holder.children.reserve(holder.children.size() + nodes.size());
    // Faults found in this pass, such as an unknown key, end the build even if there is an
    // `onFault`; the handler only hears of those from `Read`.
    for (const DataValue& node : nodes) builder.AddNode(node, holder);
    // Has to wait for the last node and come before the first `Read`, because `NodeFinder` looks
    // names up in sorted order.
    NodeFinder::Sort(builder.index);
    for (const Unread& component : builder.components) {
        try {
            builder.Read(component);
        } catch (const ContentError& error) {
            // Rethrown or handed on as it is, so the handler can still tell an `IncompleteError`
            // from other faults, as `ContentCheck` does.
            if (!onFault) throw;
            onFault(error);
        }
    }
    builder.index.clear();
    builder.components.clear();
    // A nested build may have left lists of its own here, so the roomier ones are kept. A build
    // that throws does not get this far, and the next one starts with empty lists.
    if (builder.index.capacity() > spare.index.capacity()) spare.index = std::move(builder.index);
    if (builder.components.capacity() > spare.components.capacity()) {
        spare.components = std::move(builder.components);
    }
}

std::unique_ptr<Node> NodeBuilder::BuildScene(const std::string& name, const FaultHandler& onFault) {
    // The expanded list is a temporary that lives until `Build` returns, which is as long as the
    // builder points into it.
    return Build(ExpandScene(name), {}, onFault);
}

std::vector<DataValue> NodeBuilder::ExpandScene(const std::string& name) {
    ContentLibrary& library = Global<ContentLibrary>();
    const DataValue& scene = library.Find(Scene::Folder, name);
    if (!scene.IsList()) scene.Fail("a scene is a list of nodes");
    std::vector<DataValue> nodes;
    nodes.reserve(scene.Items().size());
    for (const DataValue& node : scene.Items()) nodes.push_back(library.ExpandNode(node));
    return nodes;
}

void NodeBuilder::AddNode(const DataValue& definition, Node& parent) {
    Node& node = Node::Create("", &parent);
    node.components.reserve(ComponentsOf(definition));
    const DataValue& children = definition["children"];
    node.children.reserve(children.Items().size());
    for (const DataValue& member : definition.Items()) {
        const std::string& key = member.Key();
        if (key == "name") {
            node.name = ReadContent<std::string>(member);
        } else if (key == "position") {
            // Set without `MarkMoved`, as a new node starts out marked and has no children yet.
            node.localPosition = ReadContent<Vec3>(member);
        } else if (key == "rotation") {
            node.localRotation = ReadContent<Quat>(member);
        } else if (key == "scale") {
            node.localScale = ReadContent<Vec3>(member);
        } else if (key == "active") {
            node.active = ReadContent<bool>(member);
        } else if (key == "layer") {
            node.layer = ReadContent<Layer>(member);
        } else if (key == "survives") {
            node.survives = ReadContent<bool>(member);
            // `Parent()` is also null directly under a holder without a parent, so this works
            // before the nodes join the scene.
            if (node.survives && node.Parent()) member.Fail("only a node at the top of a scene can survive it");
        } else if (key != "children") {
            AddComponent(member, node);
        }
    }
    // The order is the node's place in the depth-first walk, which `Sort` uses to arrange nodes of
    // the same name.
    index.push_back({node.name, static_cast<int>(index.size()), &node});
    // Children come after all of the node's own members, so they inherit its `layer` wherever that
    // key stands in the map.
    for (const DataValue& child : children.Items()) AddNode(child, node);
}

void NodeBuilder::AddComponent(const DataValue& definition, Node& node) {
    const std::string_view key = definition.Key();
    // Only the part before the first space names the type, so keys such as "Door" and "Door 2"
    // give one node two components of the same type. Without a space the whole key counts.
    const auto type = ComponentType::All().find(key.substr(0, key.find(' ')));
    if (type == ComponentType::All().end()) {
        if (key == "with") definition.Fail("parameters need a template");
        std::vector<std::string_view> names(NodeKeys.begin(), NodeKeys.end());
        for (const auto& [name, other] : ComponentType::All()) names.push_back(name);
        definition.Fail("neither a component nor a key of a node" + SuggestName(key, names));
    }
    Component& component = node.Attach(type->second.create(), type->second.inject);
    component.place = definition.Place();
    components.push_back({&component, &definition});
}

void NodeBuilder::Read(const Unread& unread) const {
    Component& component = *unread.component;
    const NodeFinder finder(index, component.GetNode());
    try {
        Fields fields(*unread.fields, {.nodes = &finder});
        fields.Optional("enabled", component.enabled);
        component.Describe(fields);
        fields.Finish();
    } catch (const ContentError&) {
        // Already carries its own place; only other exceptions are reported at the component's
        // definition below.
        throw;
    } catch (const std::exception& error) {
        unread.fields->Fail(error.what());
    }
}

} // namespace engine
