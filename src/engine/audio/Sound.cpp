/*
 * Reads a sound from its data, checks it, and answers which variant and pitch shift a parameter's
 * value stands for. The checks in Describe uphold what the lookups rely on: a range that is not
 * empty and at least one variant.
 */
#include "engine/audio/Sound.h"

namespace engine {

REGISTER_ASSET(Sound);

void Sound::Parameter::Describe(Fields& fields) {
    fields.Required("name", name);
    fields.Optional("global", global);
    fields.Optional("semitones", semitones);
    fields.Optional("range", range);
    fields.Check(range.x < range.y, "a range runs from low to high");
    fields.Check(std::ranges::all_of(semitones, [](float shift) { return std::abs(shift) <= 36; }),
                 "a pitch shifts by at most 36 semitones");
}

float Sound::Parameter::SemitonesAt(float value) const {
    // Needs at least one entry. With entries -2, 0 and 2 over a range of 0 to 1, a value of 0.6
    // gives 1.2, rounds to index 1 and shifts by 0. Values outside the range take the first or
    // last entry.
    const int last = static_cast<int>(semitones.size()) - 1;
    const float share = (value - range.x) / (range.y - range.x);
    return semitones[std::clamp(RoundToInt(share * static_cast<float>(last)), 0, last)];
}

void Sound::Variant::Describe(Fields& fields) {
    fields.Required("when", when);
    fields.Optional("volume", volume);
    recipe.Describe(fields);
}

void Sound::Describe(Fields& fields) {
    if (fields.Has("variants")) {
        fields.Required("variants", variants);
    } else {
        // Without a list of variants, the sound's own fields describe the recipe of its single
        // variant.
        variants.emplace_back().recipe.Describe(fields);
    }
    fields.Optional("parameters", parameters);
    fields.Optional("volume", volume);
    fields.Optional("randomPitch", randomPitch);
    fields.Optional("fadeIn", fadeIn);
    fields.Optional("fadeOut", fadeOut);
    fields.Optional("distance", distance);
    fields.Optional("limit", limit);

    // A parameter without semitones chooses the variant, so there must be one when variants are
    // listed and none otherwise.
    const auto choosers = std::ranges::count_if(parameters, [](const Parameter& p) { return p.semitones.empty(); });
    fields.Check(!variants.empty(), "variants must not be empty");
    fields.Check(choosers == (fields.Has("variants") ? 1 : 0),
                 "variants go with exactly one parameter that has no semitones");
    // SoundInstance keeps its values in an array of this size.
    fields.Check(parameters.size() <= MaxParameters, "a sound has at most 4 parameters");
    for (const Variant& variant : variants) {
        // Only the product counts: a variant may have a volume of 2 if the sound's is 0.3.
        fields.Check(volume * variant.volume > 0 && volume * variant.volume <= 1,
                     "volume must be above 0 and at most 1");
    }
    fields.Check(randomPitch >= 0 && randomPitch <= 12, "randomPitch must be from 0 to 12");
    fields.Check(fadeIn >= 0 && fadeOut >= 0, "fades must not be negative");
    fields.Check(!distance || distance->x < distance->y, "distance runs from near to far");
    fields.Check(limit >= 1, "limit must be at least 1");
}

const Sound::Variant& Sound::VariantFor(std::string_view label) const {
    for (const Variant& variant : variants) {
        // The first variant that lists the label wins.
        if (std::ranges::count(variant.when, label) > 0) return variant;
    }
    return variants.front();
}

const Sound::Variant& Sound::VariantFor(float value) const {
    // A value of 2.6 looks for the label "3".
    return VariantFor(std::to_string(RoundToInt(value)));
}

} // namespace engine
