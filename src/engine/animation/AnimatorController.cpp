/*
 * Turns the data of an animator into parameters, layers, states and transitions, and resolves the
 * names in it to indices while loading, so that playing needs no lookup by name. Describe reads
 * the parameters first, because conditions and blends refer to them by index, and then reads the
 * layers one by one. Within a layer the names of the states come before their contents, because
 * transitions refer to states by index too. Values cut out of other values carry the place of
 * their source along.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/content/NamedItems.h"

namespace engine {
namespace {

using Controller = AnimatorController;
using Parameters = std::vector<Controller::Parameter>;

// Bool and Trigger count as one kind here: `isFloat` only separates the parameters that steer a
// blend from those that a condition can test.
int ReadParameter(const DataValue& name, const Parameters& parameters, bool isFloat) {
    const int index = IndexOfNamed(parameters, name.Text(), "parameter", name);
    if ((parameters[index].type == Controller::ParameterType::Float) != isFloat) {
        name.Fail(isFloat ? "a blend takes float parameters" : "a condition takes a bool or a trigger");
    }
    return index;
}

Controller::Condition ReadCondition(const DataValue& source, const Parameters& parameters) {
    // The space belongs to the prefix. "not grounded" becomes the parameter "grounded" with
    // `expected` false, while a parameter called "nothing" keeps its whole name.
    constexpr std::string_view Negation = "not ";
    const bool negated = source.Text().starts_with(Negation);
    DataValue name(source.Text().substr(negated ? Negation.size() : 0));
    name.SetPlace(source.Place());
    return {ReadParameter(name, parameters, false), !negated};
}

// `layer.states` must already hold the name of each state in the layer, since targets are looked
// up in it.
std::vector<Controller::Transition> ReadTransitions(const std::vector<DataValue>& sources,
                                                    const Controller::StateLayer& layer, const Parameters& parameters) {
    std::vector<Controller::Transition> transitions;
    for (const DataValue& source : sources) {
        Controller::Transition& transition = transitions.emplace_back();
        std::string target;
        DataValue when;
        Fields fields(source, {});
        fields.Required("to", target);
        fields.Optional("when", when);
        fields.Optional("atEnd", transition.atEnd);
        fields.Optional("fade", transition.fade);
        fields.Check(transition.fade >= 0, "fade must not be negative");
        fields.Finish();

        transition.target = IndexOfNamed(layer.states, target, "state", source);
        for (const DataValue& item : OneOrMany(when)) {
            const Controller::Condition condition = ReadCondition(item, parameters);
            transition.conditions.push_back(condition);
            // One trigger among the conditions is enough. AnimatorLayer lets such a transition
            // from any state enter the state that is already playing.
            transition.usesTrigger |= parameters[condition.parameter].type == Controller::ParameterType::Trigger;
        }
        // Without conditions a transition would be due at once, so it waits for the end of the
        // pass even if the data does not say so. With conditions, `atEnd` stays as written.
        transition.atEnd |= transition.conditions.empty();
    }
    return transitions;
}

void ReadBlend(const DataValue& source, const Parameters& parameters, Controller::State& state) {
    DataValue x;
    DataValue y;
    std::map<std::string, Vec2> clips;
    Fields fields(source, {});
    fields.Required("x", x);
    fields.Required("y", y);
    fields.Required("clips", clips);
    fields.Check(!clips.empty(), "a blend needs clips");
    fields.Finish();

    state.isBlend = true;
    state.xParameter = ReadParameter(x, parameters, true);
    state.yParameter = ReadParameter(y, parameters, true);
    // The map is sorted by name, so the motions are in the order of their clip names and not in
    // the order of the data.
    for (const auto& [name, at] : clips) {
        DataValue reference(name);
        reference.SetPlace(source["clips"][name].Place());
        state.motions.push_back({Asset<AnimationClip>::Load(reference), at});
    }
}

// A state with neither clip nor blend is valid and gets no motions. It then lasts 1 / speed
// seconds, so with a speed of 2 it ends after half a second.
void ReadState(const DataValue& source, const Controller::StateLayer& layer, const Parameters& parameters,
               Controller::State& state) {
    Asset<AnimationClip> clip;
    DataValue blend;
    DataValue next;
    Fields fields(source, {});
    fields.Optional("clip", clip);
    fields.Optional("blend", blend);
    fields.Optional("speed", state.speed);
    fields.Optional("next", next);
    fields.Check(!clip || blend.IsNull(), "a state has a clip or a blend, not both");
    // At a speed of 0 the phase would never reach 1, and a transition that waits for the end of a
    // pass would never be taken.
    fields.Check(state.speed > 0, "speed must be above 0");
    fields.Finish();

    if (clip) state.motions.push_back({clip, {}});
    if (!blend.IsNull()) ReadBlend(blend, parameters, state);
    state.transitions = ReadTransitions(OneOrMany(next), layer, parameters);
}

Controller::StateLayer ReadLayer(const DataValue& source, const Parameters& parameters) {
    Controller::StateLayer layer;
    DataValue states;
    DataValue any;
    Fields fields(source, {});
    fields.Optional("weight", layer.weight);
    fields.Required("states", states);
    fields.Optional("any", any);
    fields.Check(layer.weight >= 0 && layer.weight <= 1, "weight must be from 0 to 1");
    // AnimatorLayer starts in the first state without a check, so there must be one.
    fields.Check(states.IsMap() && !states.Items().empty(), "states must be a map with at least one state");
    fields.Finish();

    // All names go in before any state is read, so that a transition can lead to a state further
    // down or back to its own. From here on the vector does not grow, which keeps the reference
    // passed to ReadState valid.
    for (const DataValue& state : states.Items()) layer.states.emplace_back().name = state.Key();
    for (std::size_t i = 0; i < layer.states.size(); ++i)
        ReadState(states.Items()[i], layer, parameters, layer.states[i]);
    layer.fromAnyState = ReadTransitions(OneOrMany(any), layer, parameters);
    return layer;
}

} // namespace

void AnimatorController::Describe(Fields& fields) {
    std::map<std::string, ParameterType> types;
    DataValue layerMap;
    fields.Optional("parameters", types);
    fields.Required("layers", layerMap);
    fields.Check(layerMap.IsMap(), "layers must be a map from names to layers");
    fields.Finish();

    // Parameters end up sorted by name, and their position here is the index that conditions and
    // blends store. The list must be complete before the first layer is read.
    for (const auto& [name, type] : types) parameters.push_back({name, type});
    for (const DataValue& layer : layerMap.Items()) layers.push_back(ReadLayer(layer, parameters));
}

REGISTER_ASSET(AnimatorController);

} // namespace engine
