#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Layer.h"

namespace engine {

class ComponentRunner;

/// Whether a search also looks at nodes that are not live.
enum class Search { LiveOnly, IncludeInactive };

/// What reparenting preserves.
enum class Keep { WorldPose, LocalPose };

/// A named place in the scene's tree. It owns its children and its components.
class Node final : public Object {
public:
    /// A new, empty, active node under `parent`, or at the top of the scene.
    static Node& Create(std::string name, Node* parent = nullptr);
    ~Node() override;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    /// The names from the top of the scene down, such as "Tile3/Opener/Zone".
    std::string Path() const;

    Layer GetLayer() const { return layer; }
    void SetLayer(Layer value) { layer = value; }

    /// Wakes and enables, or disables, everything affected before it returns.
    void SetActive(bool value);
    /// This node's own flag.
    bool IsActive() const { return active; }
    /// Active, and so are all its ancestors.
    bool IsLive() const { return live; }

    /// Destroys the node and all below it at the end of the frame.
    void Destroy();
    /// Moves the node to the top of the scene and keeps it across scene loads.
    void SurviveSceneLoads();
    /// Whether content or `SurviveSceneLoads` has marked it so.
    bool Survives() const { return survives; }

    // The tree.

    /// Null at the top of the scene.
    Node* Parent() const { return parent && parent->parent ? parent : nullptr; }
    /// Null moves the node to the top of the scene. It becomes the last child.
    void SetParent(Node* newParent, Keep keep = Keep::WorldPose);
    const std::vector<Node*>& Children() const { return children; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    /// True for the node itself too.
    bool IsUnder(const Node& ancestor) const;
    /// The first node of that name below this one, depth first, live or not. "A/B" finds a B below an A.
    Node* Find(std::string_view path) const;

    // The pose, relative to the parent.

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 value) { localPosition = value, MarkMoved(); }
    void SetLocalRotation(Quat value) { localRotation = value, MarkMoved(); }
    void SetLocalScale(Vec3 value) { localScale = value, MarkMoved(); }
    void SetLocalScale(float value) { SetLocalScale(Vec3(value)); }
    /// Turns about the node's own axes.
    void Rotate(Quat turn) { SetLocalRotation(glm::normalize(localRotation * turn)); }

    // The pose in the world.

    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const { return Refresh(), worldRotation; }
    /// The product of the scales down to here; exact unless a turned child sits in an unevenly scaled parent.
    Vec3 WorldScale() const;
    void SetPosition(Vec3 value);
    void SetRotation(Quat value);
    Vec3 Forward() const { return Rotation() * axis::Forward; }
    Vec3 Right() const { return Rotation() * axis::Right; }
    Vec3 Up() const { return Rotation() * axis::Up; }
    void LookAt(Vec3 point) { SetRotation(LookRotation(point - Position())); }

    const Mat4& WorldMatrix() const { return Refresh(), worldMatrix; }
    Vec3 LocalToWorld(Vec3 point) const { return WorldMatrix() * Vec4(point, 1); }
    /// Along an axis that is scaled to nothing the result is 0.
    Vec3 WorldToLocal(Vec3 point) const;
    /// Changes whenever the world pose may have, so that a system can skip what has not moved.
    std::uint32_t PoseVersion() const { return Refresh(), poseVersion; }

    // Components. `T` may be a base class or an interface; searches run depth first and start with this node.

    /// Adds a component in code. It is injected, and woken at once on a live node.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        return static_cast<T&>(Adopt(std::make_unique<T>(std::forward<Args>(args)...), ComponentType::Inject<T>));
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    template <class T>
    T* GetComponent() const {
        for (const auto& component : components) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    template <class T>
    T& RequireComponent() const {
        if (T* found = GetComponent<T>()) return *found;
        ThrowMissingComponent(typeid(T));
    }

    template <class T>
    T* GetComponentInParents() const {
        if (T* found = GetComponent<T>()) return found;
        return parent ? parent->GetComponentInParents<T>() : nullptr;
    }

    template <class T>
    T* GetComponentInChildren(Search search = Search::LiveOnly) const {
        if (search == Search::LiveOnly && !live) return nullptr;
        if (T* found = GetComponent<T>()) return found;
        for (const Node* child : children) {
            if (T* found = child->GetComponentInChildren<T>(search)) return found;
        }
        return nullptr;
    }

    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::LiveOnly) const {
        std::vector<Ref<T>> found;
        ForEachComponent<T>(search, [&found](T& component) { found.emplace_back(component); });
        return found;
    }

    /// Allocates nothing. `visit` must not change the tree.
    template <class T, class F>
    void ForEachComponent(Search search, F&& visit) const {
        if (search == Search::LiveOnly && !live) return;
        for (const auto& component : components) {
            if (T* found = dynamic_cast<T*>(component.get())) visit(*found);
        }
        for (const Node* child : children) child->ForEachComponent<T>(search, visit);
    }

private:
    friend class NodeBuilder;
    friend class Scene;
    friend class Template;

    explicit Node(std::string name) : name(std::move(name)) {}

    Component& Adopt(std::unique_ptr<Component> component, void (*inject)(Container&, Component&));
    Component& Attach(std::unique_ptr<Component> component, void (*inject)(Container&, Component&));
    void LinkTo(Node* newParent);
    /// Brings `live` up to date here and below, and runs the hooks that follow from it.
    void UpdateLive();
    void SpreadLive(ComponentRunner& runner);
    [[noreturn]] void ThrowMissingComponent(const std::type_info& type) const;

    void MarkMoved() {
        if (!moved) MarkTreeMoved();
    }
    void MarkTreeMoved();
    void Refresh() const {
        if (moved) ComputeWorldPose();
    }
    void ComputeWorldPose() const;

    Vec3 localPosition;
    Quat localRotation;
    /// The world pose is out of date; then so is that of every node below.
    mutable bool moved = true;
    bool active = true;
    bool live = false;
    bool survives = false;
    Node* parent = nullptr;
    Vec3 localScale{1};
    mutable std::uint32_t poseVersion = 0;
    mutable Quat worldRotation;
    mutable Mat4 worldMatrix;
    /// Owned.
    std::vector<Node*> children;
    std::vector<std::unique_ptr<Component>> components;
    Layer layer;
    std::string name;
};

template <class T>
T* Component::GetComponent() const {
    return node->GetComponent<T>();
}

template <class T>
T& Component::RequireComponent() const {
    return node->RequireComponent<T>();
}

} // namespace engine
