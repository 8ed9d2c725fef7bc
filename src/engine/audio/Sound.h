#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/SoundRecipe.h"
#include "engine/content/Asset.h"

namespace engine {

/// A sound event: its recipes, how it is played, and the parameters by which the game steers it.
struct Sound {
    static constexpr std::string_view Folder = "sounds";
    static constexpr std::size_t MaxParameters = 4;

    /// Shifts the pitch if it has `semitones`, and otherwise chooses the variant.
    struct Parameter {
        void Describe(Fields& fields);
        float SemitonesAt(float value) const;

        std::string name;
        /// Its value is the mixer's, shared by all sounds.
        bool global = false;
        /// The entries are spread evenly over the range, and a value takes the nearest.
        std::vector<float> semitones;
        Vec2 range{0, 1};
    };

    struct Variant {
        void Describe(Fields& fields);

        /// The labels and whole numbers that choose it.
        std::vector<std::string> when;
        /// Multiplies the sound's own.
        float volume = 1;
        SoundRecipe recipe;
    };

    void Describe(Fields& fields);

    /// The seconds that the first variant lasts at its own pitch.
    float Length() const { return variants.front().recipe.Length(); }
    /// The first variant stands in when none asks for this label or number.
    const Variant& VariantFor(std::string_view label) const;
    const Variant& VariantFor(float value) const;

    /// Never empty.
    std::vector<Variant> variants;
    std::vector<Parameter> parameters;
    /// The peak, as a share of full scale.
    float volume = 0.3f;
    /// Each play is up to this many semitones higher or lower.
    float randomPitch = 0;
    float fadeIn = 0;
    float fadeOut = 0.05f;
    /// The distances from the listener at which it begins to fade and is gone. Without it, it is heard everywhere.
    std::optional<Vec2> distance;
    /// How many plays may overlap before the oldest gives way. Loops are not counted.
    int limit = 4;
};

} // namespace engine
