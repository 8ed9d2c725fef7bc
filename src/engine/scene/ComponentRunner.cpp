/*
 * Runs the per-frame hooks in order and settles components whose nodes changed. A running
 * component waits for its first frame, then enters the `joining` list of each hook, and `Admit`
 * moves it to `listed` at that hook's next run. Hooks may therefore add components while `Run`
 * walks `listed`. The lists hold plain pointers, so `ForgetDoomed` must come before deletion and
 * outside that walk.
 */
#include "engine/scene/ComponentRunner.h"

#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {
/// Up to this many newcomers are inserted one by one; for more, sorting the whole list is cheaper.
constexpr std::size_t FewJoining = 32;
} // namespace

bool ComponentRunner::RunsBefore(const Component* a, const Component* b) {
    return std::pair(a->ExecutionOrder(), a->serial) < std::pair(b->ExecutionOrder(), b->serial);
}

void ComponentRunner::Add(Component& component) {
    if (!component.started) {
        awaitingFirstFrame.emplace_back(component);
        return;
    }
    for (HookList* list : {&physicsStep, &frame, &lateFrame}) {
        // A component disabled and enabled again between two runs is still listed, and must not be
        // listed twice.
        if ((component.unusedHooks | component.listedHooks) & list->hook) continue;
        component.listedHooks |= list->hook;
        list->joining.push_back(&component);
    }
}

void ComponentRunner::RunFirstFrames() {
    // A first frame may activate more components; they form the next batch.
    while (!awaitingFirstFrame.empty()) {
        // Components that have gone are removed first, as sorting reads the rest through their
        // references.
        std::erase_if(awaitingFirstFrame, [](const Ref<Component>& component) { return !component; });
        std::ranges::sort(awaitingFirstFrame, RunsBefore, &Ref<Component>::Get);
        const std::ptrdiff_t batch = std::ssize(awaitingFirstFrame);
        for (std::ptrdiff_t i = 0; i < batch; ++i) {
            Component& component = *awaitingFirstFrame[i];
            // One enabled twice while waiting is queued twice; `started` skips the second. One
            // disabled meanwhile is dropped, and enabling it queues it again.
            if (component.started || !component.running) continue;
            component.started = true;
            component.Call(&Component::OnFirstFrame);
            if (component.running) Add(component);
        }
        awaitingFirstFrame.erase(awaitingFirstFrame.begin(), awaitingFirstFrame.begin() + batch);
    }
}

void ComponentRunner::RunPhysicsStep() {
    Run<&Component::OnPhysicsStep>(physicsStep);
}
void ComponentRunner::RunFrame() {
    Run<&Component::OnFrame>(frame);
}
void ComponentRunner::RunLateFrame() {
    Run<&Component::OnLateFrame>(lateFrame);
}

template <void (Component::*Method)()>
void ComponentRunner::Run(HookList& list) {
    // First frames come before admission, so a component that starts now also gets this hook in
    // the same run.
    RunFirstFrames();
    Admit(list);
    // Closes the gaps in place as it goes. Clearing the bit of a dropped component lets `Add` list
    // it again later.
    auto kept = list.listed.begin();
    for (Component* component : list.listed) {
        if (!component->running || (component->unusedHooks & list.hook)) {
            component->listedHooks &= ~list.hook;
            continue;
        }
        *kept++ = component;
        try {
            (component->*Method)();
        } catch (...) {
            Log::CurrentException(component->LogName());
        }
    }
    list.listed.erase(kept, list.listed.end());
}

void ComponentRunner::Admit(HookList& list) {
    if (list.joining.size() > FewJoining) {
        list.listed.insert(list.listed.end(), list.joining.begin(), list.joining.end());
        std::ranges::sort(list.listed, RunsBefore);
    } else {
        for (Component* component : list.joining) {
            // The binary search needs `listed` sorted, so a component's `ExecutionOrder` must not
            // change while it is listed.
            list.listed.insert(std::ranges::upper_bound(list.listed, component, RunsBefore), component);
        }
    }
    list.joining.clear();
}

void ComponentRunner::ForgetDoomed() {
    const auto isDoomed = [](const Component* component) { return component->doomed; };
    for (HookList* list : {&physicsStep, &frame, &lateFrame}) {
        std::erase_if(list->listed, isDoomed);
        std::erase_if(list->joining, isDoomed);
    }
}

void ComponentRunner::Settle(std::size_t first) {
    // A hook may call `ChangeLive` again. With 3 entries here, the inner call adds from index 3,
    // settles those and shrinks back to 3, so this range stays intact.
    const std::size_t end = liveChanged.size();
    for (std::size_t i = first; i < end; ++i) {
        Component& component = *liveChanged[i];
        if (component.GetNode().IsLive()) {
            component.Wake();
        } else {
            component.StopRoutines();
        }
    }
    // A second pass, so that each component here has had its turn to wake before the first
    // `OnEnabled` of this batch.
    for (std::size_t i = first; i < end; ++i) liveChanged[i]->UpdateRunning();
    liveChanged.resize(first);
}

} // namespace engine
