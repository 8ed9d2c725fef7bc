#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {

/// Calls the components' hooks: those of each frame, and those that follow when nodes become live or cease to be.
class ComponentRunner {
public:
    void RunFirstFrames();
    // Each runs the pending first frames before its own hook.
    void RunPhysicsStep();
    void RunFrame();
    void RunLateFrame();

    /// Takes in a component that has just begun to run.
    void Add(Component& component);
    /// Lets go of the components that are about to be deleted.
    void ForgetDoomed();

    /// Runs `change`, which names components through `NoteLiveChanged`; then wakes them all, then enables or disables
    /// them all. Their hooks may cause further changes inside this one.
    template <class F>
    void ChangeLive(F change) {
        const std::size_t first = liveChanged.size();
        change();
        Settle(first);
    }
    void NoteLiveChanged(Component& component) { liveChanged.emplace_back(component); }

    std::uint64_t NextSerial() { return ++serials; }

private:
    /// The components of one hook, in running order. One that no longer wants the hook drops out at its turn.
    struct HookList {
        Component::Hook hook;
        std::vector<Component*> listed;
        std::vector<Component*> joining;
    };

    template <void (Component::*Method)()>
    void Run(HookList& list);
    static void Admit(HookList& list);
    static bool RunsBefore(const Component* a, const Component* b);
    void Settle(std::size_t first);

    std::vector<Ref<Component>> awaitingFirstFrame;
    std::vector<Ref<Component>> liveChanged;
    HookList physicsStep{Component::PhysicsStepHook};
    HookList frame{Component::FrameHook};
    HookList lateFrame{Component::LateFrameHook};
    std::uint64_t serials = 0;
};

} // namespace engine
