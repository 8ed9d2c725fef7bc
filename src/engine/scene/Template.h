#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A node with all below it, kept as content, of which copies are made. A field of this type takes the name of a
/// definition under `templates/`, or a node written in place. A copy's references reach only its own nodes.
class Template {
public:
    static constexpr std::string_view Folder = "templates";

    Template() = default;
    /// Takes a name or a node. Throws a `ContentError` when it is missing or faulty.
    static Template Load(const DataValue& reference);

    /// Every template that has been loaded so far, for the content check.
    static const std::vector<Template>& Loaded();

    /// Makes a copy with the template's own local pose, under `parent` or at the top of the scene. It is injected
    /// from the current container and, unless inactive, woken before this returns.
    Node& Instantiate(Node* parent = nullptr) const;
    /// Makes a copy at this pose in the world.
    Node& Instantiate(Vec3 position, Quat rotation, Node* parent = nullptr) const;

    /// Makes a copy and returns its root's `T`.
    template <class T, class... Args>
    T& Instantiate(Args&&... args) const {
        return Instantiate(std::forward<Args>(args)...).template RequireComponent<T>();
    }

    /// The name that copies get.
    const std::string& Name() const { return Definition()["name"].Text(); }
    const DataValue& Definition() const;
    /// The same for all handles of one template.
    const void* Identity() const { return definition.get(); }

    explicit operator bool() const { return definition != nullptr; }
    bool operator==(const Template&) const = default;

private:
    Node& MakeCopy(Node* parent, const Callback<void(Node&)>& place) const;

    std::shared_ptr<const DataValue> definition;
};

template <>
struct Codec<Template> {
    static void Read(const DataValue& value, Template& out, const ReadContext&);
};

} // namespace engine
