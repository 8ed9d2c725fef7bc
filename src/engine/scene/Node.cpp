/*
 * Keeps the scene's tree, with the poses, live flags and components of its nodes. A pose change
 * only marks the node and those below it as moved; the world pose is computed when it is next
 * asked for, parents first. Liveness is instead pushed down the tree at once, through the
 * `ComponentRunner`, when a node is switched or reparented. Creating, reparenting and deleting
 * nodes share `LinkTo`, which keeps a node's parent pointer and its parent's list of children in
 * step.
 */
#include "engine/scene/Node.h"

#include <fmt/core.h>

#include "engine/scene/ComponentRunner.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {

/// Below this a scale has flattened its axis, and dividing by it would give nonsense.
constexpr float MinScale = 1e-8f;

/// `value / scale`, with `fallback` along flattened axes.
Vec3 Unscaled(Vec3 value, Vec3 scale, Vec3 fallback) {
    for (int i = 0; i < 3; ++i) value[i] = std::abs(scale[i]) > MinScale ? value[i] / scale[i] : fallback[i];
    return value;
}

} // namespace

Node& Node::Create(std::string name, Node* parent) {
    Node& node = *new Node(std::move(name));
    node.LinkTo(parent ? parent : &Scene::Root());
    node.layer = node.parent->layer;
    // Copied without telling the runner, since a new node has no components whose state could
    // change.
    node.live = node.parent->live;
    return node;
}

// Expires all components and stops their tasks before the first one is destroyed, then deletes the
// children ahead of the components. Each child takes itself off `children` through its own
// `LinkTo(nullptr)`, which is what ends that loop.
Node::~Node() {
    Expire();
    for (const auto& component : components) {
        component->Expire();
        component->StopTasks();
    }
    while (!children.empty()) delete children.back();
    while (!components.empty()) {
        // Out of the list first, so that its destructor finds only whole components there.
        const std::unique_ptr<Component> last = std::move(components.back());
        components.pop_back();
    }
    LinkTo(nullptr);
}

std::string Node::Path() const {
    return Parent() ? parent->Path() + '/' + name : name;
}

void Node::SetActive(bool value) {
    if (std::exchange(active, value) != value) UpdateLive();
}

void Node::Destroy() {
    Global<Scene>().doomed.emplace_back(this);
}

void Node::SurviveSceneLoads() {
    if (Parent()) SetParent(nullptr);
    survives = true;
}

void Node::SetParent(Node* newParent, Keep keep) {
    Node& target = newParent ? *newParent : Scene::Root();
    // Such a link would close a ring, and the walks up through the parents would not end.
    if (target.IsUnder(*this)) throw std::logic_error(Path() + " cannot be put under itself");
    if (keep == Keep::WorldPose && &target != parent) {
        // Worked out while the node still hangs from its old parent, because `LinkTo` puts the
        // world pose out of date. A world scale of 6 under a target of scale 2 gives 3; along an
        // axis that the target flattens, the local scale stays as it is.
        localPosition = target.WorldToLocal(Position());
        localRotation = Inverse(target.Rotation()) * Rotation();
        localScale = Unscaled(WorldScale(), target.WorldScale(), localScale);
    }
    LinkTo(&target);
    UpdateLive();
}

void Node::LinkTo(Node* newParent) {
    if (parent) {
        // From the back, where a node that is being deleted with its siblings stands.
        std::vector<Node*>& siblings = parent->children;
        // The `base()` of a reverse iterator points one past its element, hence the extra step to
        // erase the node itself.
        siblings.erase(std::next(std::find(siblings.rbegin(), siblings.rend(), this)).base());
    }
    parent = newParent;
    if (parent) parent->children.push_back(this);
    MarkMoved();
}

int Node::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(parent->children, this) - parent->children.begin());
}

void Node::SetSiblingIndex(int index) {
    std::vector<Node*>& siblings = parent->children;
    siblings.erase(siblings.begin() + SiblingIndex());
    // The node is already out, so the index counts the others: of 3 siblings 2 remain, and an
    // index of 5 becomes 2, the end.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

bool Node::IsUnder(const Node& ancestor) const {
    return this == &ancestor || (parent && parent->IsUnder(ancestor));
}

Node* Node::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (Node* child : children) {
        Node* found = nullptr;
        if (child->name == path.substr(0, slash)) {
            found = slash == std::string_view::npos ? child : child->Find(path.substr(slash + 1));
        }
        // An A without a B below it does not end the search for "A/B": the whole path is tried
        // again below that child before its next sibling gets a turn.
        if (!found) found = child->Find(path);
        if (found) return found;
    }
    return nullptr;
}

Vec3 Node::WorldScale() const {
    return parent ? parent->WorldScale() * localScale : localScale;
}

void Node::SetPosition(Vec3 value) {
    SetLocalPosition(Parent() ? parent->WorldToLocal(value) : value);
}

void Node::SetRotation(Quat value) {
    SetLocalRotation(Parent() ? Inverse(parent->Rotation()) * value : value);
}

Vec3 Node::WorldToLocal(Vec3 point) const {
    if (Parent()) point = parent->WorldToLocal(point);
    return Unscaled(Inverse(localRotation) * (point - localPosition), localScale, Vec3(0));
}

void Node::MarkTreeMoved() {
    moved = true;
    for (Node* child : children) child->MarkMoved();
}

void Node::ComputeWorldPose() const {
    worldMatrix = Compose(localPosition, localRotation, localScale);
    worldRotation = localRotation;
    if (parent) {
        worldMatrix = parent->WorldMatrix() * worldMatrix;
        // Can be read directly, as `WorldMatrix` has just refreshed the parent.
        worldRotation = parent->worldRotation * localRotation;
    }
    moved = false;
    ++poseVersion;
}

// Only stores the component and its serial. `NodeBuilder` stops here, while `Adopt` goes on to
// inject and wake it.
Component& Node::Attach(std::unique_ptr<Component> component, void (*inject)(Container&, Component&)) {
    component->node = this;
    component->inject = inject;
    component->serial = Global<ComponentRunner>().NextSerial();
    return *components.emplace_back(std::move(component));
}

Component& Node::Adopt(std::unique_ptr<Component> component, void (*inject)(Container&, Component&)) {
    Component& attached = Attach(std::move(component), inject);
    inject(Scene::CurrentContainer(), attached);
    attached.Wake();
    attached.UpdateRunning();
    return attached;
}

void Node::UpdateLive() {
    ComponentRunner& runner = Global<ComponentRunner>();
    runner.ChangeLive([&] { SpreadLive(runner); });
}

void Node::SpreadLive(ComponentRunner& runner) {
    const bool shouldLive = active && parent && parent->live;
    // Nodes below depend on this one only through `live`, so where it stays the same the walk can
    // stop.
    if (std::exchange(live, shouldLive) == shouldLive) return;
    for (const auto& component : components) runner.NoteLiveChanged(*component);
    for (Node* child : children) child->SpreadLive(runner);
}

void Node::ThrowMissingComponent(const std::type_info& type) const {
    throw std::logic_error(fmt::format("{} has no {}", Path(), TypeName(type)));
}

} // namespace engine
