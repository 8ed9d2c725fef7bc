#include "engine/animation/ClipSet.h"

namespace engine {

void ClipSet::Describe(Fields& fields) {
    std::map<std::string, Asset<AnimationClip>> standIns;
    fields.Optional("replace", standIns);
    for (const auto& [name, standIn] : standIns) {
        DataValue original(name);
        original.SetPlace(fields.Place());
        if (standIn) replacements.push_back({Asset<AnimationClip>::Load(original), standIn});
    }
}

const AnimationClip& ClipSet::Replace(const AnimationClip& clip) const {
    for (const auto& [original, standIn] : replacements) {
        // Clips are matched by address, not by name.
        if (original.Get() == &clip) return *standIn;
    }
    return clip; // NOLINT(bugprone-return-const-ref-from-parameter): clips are assets, never temporaries
}

REGISTER_ASSET(ClipSet);

} // namespace engine
