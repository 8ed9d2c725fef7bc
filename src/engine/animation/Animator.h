#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/animation/AnimatorLayer.h"
#include "engine/base/Event.h"

namespace engine {

/// Moves the nodes below its own by the clips of a controller, on game time and whether or not they are seen.
/// Deactivating the node takes it back to its first states and clears its parameters.
///
///     animator->OnEvent("Step").Subscribe(*this, &Walker::PlayStepSound);
///     animator->SetTrigger("Attack");
class Animator final : public Component {
public:
    /// Animation opens the late frame: it follows the tweens, and other components see its pose.
    static constexpr int Order = -10000;

    void Describe(Fields& fields) override;

    // A name that the controller lacks, or has for another type, is logged as an error.
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    /// Stays set until a transition uses it.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);

    int LayerCount() const { return static_cast<int>(layers.size()); }
    float LayerWeight(int layer) const { return layers.at(layer).Weight(); }
    /// A layer of weight 0 still changes its states, but raises no events.
    void SetLayerWeight(int layer, float weight) { layers.at(layer).SetWeight(weight); }
    const std::string& StateName(int layer = 0) const { return layers.at(layer).StateName(); }

    float Speed() const { return speed; }
    void SetSpeed(float value);

    const Asset<AnimatorController>& Controller() const { return controller; }
    /// Starts afresh with another controller. Subscriptions to events stay.
    void SetController(Asset<AnimatorController> value);

    const Asset<ClipSet>& GetClipSet() const { return clipSet; }
    /// Swaps clips and keeps states, parameters and weights. An empty asset brings back the controller's own clips.
    void SetClipSet(Asset<ClipSet> value);

    /// Raised once each time that a playing clip passes an event of this name, with the event's number.
    Event<int>& OnEvent(std::string_view name);

private:
    using ParameterType = AnimatorController::ParameterType;

    int ExecutionOrder() const override { return Order; }
    void OnWake() override;
    void OnDisabled() override;
    void OnLateFrame() override;

    std::optional<std::size_t> FindParameter(std::string_view name, ParameterType type) const;
    void SetParameter(std::string_view name, ParameterType type, float value);

    Asset<AnimatorController> controller;
    Asset<ClipSet> clipSet;
    float speed = 1;

    std::vector<float> parameters;
    std::vector<AnimatorLayer> layers;
    Skeleton skeleton;
    std::vector<const ClipEvent*> passedEvents;
    std::map<std::string, Event<int>, std::less<>> events;
};

} // namespace engine
