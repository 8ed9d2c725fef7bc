/*
 * Plays a controller's layers onto the nodes below, and raises the events that their clips pass.
 * Setters only store parameters, which the layers read in the next late frame as they advance and
 * mix into one shared skeleton. The skeleton is applied once, after all layers, and events are
 * raised after that.
 */
#include "engine/animation/Animator.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"

namespace engine {

void Animator::Describe(Fields& fields) {
    Asset<AnimationClip> clip;
    fields.Optional("controller", controller);
    fields.Optional("clip", clip);
    fields.Optional("clipSet", clipSet);
    fields.Optional("speed", speed);
    fields.Check(bool(controller) != bool(clip), "an Animator takes either a controller or a clip");
    fields.Check(speed >= 0, "speed must not be negative");

    if (clip) {
        // A lone clip is wrapped in a controller with one layer, one state and one motion, so the
        // rest of the class deals with controllers alone.
        controller = Asset(std::make_shared<AnimatorController>());
        controller->layers.emplace_back().states.emplace_back().motions.push_back({clip, {}});
    }
    // Comes after the clip set has been read, since the new layers are built with it.
    SetController(controller);
}

void Animator::SetFloat(std::string_view name, float value) {
    // NaN or infinity is stored as 0.
    SetParameter(name, ParameterType::Float, std::isfinite(value) ? value : 0);
}

float Animator::GetFloat(std::string_view name) const {
    const auto index = FindParameter(name, ParameterType::Float);
    return index ? parameters[*index] : 0;
}

void Animator::SetBool(std::string_view name, bool value) {
    SetParameter(name, ParameterType::Bool, value ? 1 : 0);
}

void Animator::SetTrigger(std::string_view name) {
    SetParameter(name, ParameterType::Trigger, 1);
}

void Animator::ResetTrigger(std::string_view name) {
    SetParameter(name, ParameterType::Trigger, 0);
}

void Animator::SetSpeed(float value) {
    // A negative speed or NaN also stops the animation.
    speed = std::isfinite(value) && value > 0 ? value : 0;
}

void Animator::SetController(Asset<AnimatorController> value) {
    layers.clear();
    controller = std::move(value);
    if (!controller) return;

    // Values stand at the same indices as the controller's parameter list, with every type held as
    // a float. Flags and triggers use 0 and 1.
    parameters.assign(controller->parameters.size(), 0);
    for (std::size_t i = 0; i < controller->layers.size(); ++i) layers.emplace_back(*controller, i, clipSet.Get());
}

void Animator::SetClipSet(Asset<ClipSet> value) {
    clipSet = std::move(value);
    for (AnimatorLayer& layer : layers) layer.UseClipSet(clipSet.Get());
}

Event<int>& Animator::OnEvent(std::string_view name) {
    // Creates the event on first request. Map entries stay where they are when others are added,
    // so the returned reference remains valid.
    return events[std::string(name)];
}

void Animator::OnWake() {
    if (!controller) return;
    // Binding early takes the rest pose before anything has moved, and shows a missing bone at once.
    for (const auto& layer : controller->layers) {
        for (const auto& state : layer.states) {
            for (const auto& motion : state.motions) {
                skeleton.Bind(clipSet ? clipSet->Replace(*motion.clip) : *motion.clip, GetNode());
            }
        }
    }
}

void Animator::OnDisabled() {
    // Disabling only this component, on a node that is still live, keeps the states and parameters
    // for when it is enabled again.
    if (GetNode().IsLive()) return;
    std::ranges::fill(parameters, 0.0f);
    for (AnimatorLayer& layer : layers) layer.Restart();
    skeleton.Apply();
}

void Animator::OnLateFrame() {
    passedEvents.clear();
    for (AnimatorLayer& layer : layers) {
        // Layers advance in order with the same parameter list, so what one layer changes there is
        // seen by those after it.
        layer.Advance(Time::Delta() * speed, parameters, passedEvents);
        layer.MixInto(skeleton, GetNode(), parameters);
    }
    skeleton.Apply();

    // Last, since a subscriber may change anything here.
    for (const ClipEvent* passed : passedEvents) {
        // Looked up without adding, so events that nobody has asked for leave no entry.
        if (const auto event = events.find(passed->name); event != events.end()) event->second.Raise(passed->value);
    }
}

std::optional<std::size_t> Animator::FindParameter(std::string_view name, ParameterType type) const {
    // The controller is tested because clearing it leaves the old parameter values behind.
    for (std::size_t i = 0; controller && i < parameters.size(); ++i) {
        if (controller->parameters[i].type == type && controller->parameters[i].name == name) return i;
    }
    Log::Error("{} has no {} parameter '{}'", LogName(), EnumName(type), name);
    return std::nullopt;
}

void Animator::SetParameter(std::string_view name, ParameterType type, float value) {
    if (const auto index = FindParameter(name, type)) parameters[*index] = value;
}

REGISTER_COMPONENT(Animator);

} // namespace engine
