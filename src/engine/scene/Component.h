#pragma once

#include "engine/content/Fields.h"
#include "engine/tasks/TaskOwner.h"

namespace engine {

class Collider;
class Container;
class Node;

/// A behaviour on a node, which owns it. Whatever it starts ends with it.
///
/// Content can name a type that has `REGISTER_COMPONENT`. Its fields are read through `Describe`, and a public
/// `Construct(Service&...)` receives services, both before any hook runs. A hook that throws is logged and ends alone.
class Component : public TaskOwner {
public:
    /// Names the fields that content sets. References are filled in, but their targets may not have been read yet.
    virtual void Describe(Fields&) {}

    Node& GetNode() const { return *node; }
    /// Where content declares this component, for reporting a fault in it.
    SourcePlace Place() const { return place; }

    /// A component of the same node, or null. `T` may be a base class or an interface.
    template <class T>
    T* GetComponent() const;
    /// The same, but a missing one throws.
    template <class T>
    T& RequireComponent() const;

    /// Disabling stops the per-frame hooks only: routines, subscriptions and trigger hooks go on.
    /// Content sets it with the field `enabled`.
    void SetEnabled(bool value);
    bool IsEnabled() const { return enabled; }
    /// Enabled on a live node: true between `OnEnabled` and `OnDisabled`.
    bool IsRunning() const { return running; }

    /// Like `StartTask`, but it also stops for good when the node is deactivated. Starts nothing on a node that is
    /// not live.
    TaskHandle StartRoutine(Task<> routine);
    void StopRoutines();

    std::string LogName() const override;

protected:
    /// When the scene that holds it has been built ahead of its load, before anything is injected or woken; `scene`
    /// holds the new nodes. Work that needs only the authored nodes may start here on a worker thread, given copies of
    /// plain data.
    virtual void OnBuiltAhead(const Node& /*scene*/) {}
    /// Once, when the node first becomes live, whether or not this component is enabled.
    virtual void OnWake() {}
    virtual void OnEnabled() {}
    /// Once, before the first `OnFrame`.
    virtual void OnFirstFrame() {}
    virtual void OnDisabled() {}
    /// Only for a component that has woken. Everything that is destroyed with it can still be reached.
    virtual void OnDestroyed() {}

    virtual void OnTriggerEntered(Collider&) {}
    virtual void OnTriggerStayed(Collider&) {}
    virtual void OnTriggerExited(Collider&) {}

    /// Components run by ascending order, and those of equal order as they were created.
    virtual int ExecutionOrder() const { return 0; }

private:
    friend class ComponentRunner;
    friend class Node;
    friend class NodeBuilder;
    friend class Scene;
    friend class TriggerEvents;

    enum Hook : std::uint8_t { PhysicsStepHook = 1, FrameHook = 2, LateFrameHook = 4 };

    // A component that leaves one of these as it is drops out of that list at the first call, and costs nothing after.
    virtual void OnPhysicsStep() { unusedHooks |= PhysicsStepHook; }
    virtual void OnFrame() { unusedHooks |= FrameHook; }
    virtual void OnLateFrame() { unusedHooks |= LateFrameHook; }

    /// Runs a hook, logging what it throws.
    void Call(void (Component::*hook)());
    void Wake();
    /// Runs `OnEnabled` or `OnDisabled` if the flags ask for a change.
    void UpdateRunning();

    bool enabled = true;
    bool running = false;
    bool awake = false;
    bool started = false;
    bool doomed = false;
    std::uint8_t unusedHooks = 0;
    std::uint8_t listedHooks = 0;
    Node* node = nullptr;
    std::uint64_t serial = 0;
    void (*inject)(Container&, Component&) = nullptr;
    SourcePlace place;
};

} // namespace engine
