#pragma once

#include <optional>
#include <vector>

#include "engine/content/Fields.h"

namespace engine {

enum class Waveform { Sine, Triangle, Saw, Square, Noise, Pluck, Mallet, Bell };

/// Notes on a grid of equal steps, written "C5 E5 - C5+G5": a dash rests, and a plus joins a chord.
struct NoteSequence {
    struct Note {
        int step = 0;
        float frequency = 0;
    };

    std::vector<Note> notes{{0, 440}};
    int stepCount = 1;
};

template <>
struct Codec<NoteSequence> {
    static void Read(const DataValue& value, NoteSequence& out, const ReadContext&);
};

/// One instrument of a recipe and what it plays. Times are seconds.
struct SoundLayer {
    void Describe(Fields& fields);

    float NoteLength() const { return attack + hold + decay; }
    /// When its last note has died away, at the latest.
    float End() const;

    Waveform wave = Waveform::Sine;
    NoteSequence notes;
    float level = 1;

    float at = 0;
    float step = 0.1f;
    int repeat = 1;
    /// From 0 to 1: how unevenly the notes fall and how much they differ in strength.
    float scatter = 0;

    float attack = 0.004f;
    float hold = 0;
    float decay = 0.2f;
    /// Sounds evenly through a whole loop, with no envelope.
    bool drone = false;

    /// Semitones that a note glides over its length.
    float slide = 0;
    /// Times a second, and semitones.
    Vec2 vibrato;
    /// Times a second, and the share of the level that it takes away.
    Vec2 tremolo;

    /// Cut-off frequencies at a note's start and end.
    std::optional<Vec2> lowpass;
    std::optional<Vec2> highpass;
    float resonance = 0.7f;
};

/// How to synthesise one clip. The result is brought to full scale, so levels only weigh layers against each other.
struct SoundRecipe {
    static constexpr int EchoCount = 4;

    void Describe(Fields& fields);

    bool IsLoop() const { return loop > 0; }
    /// Seconds, without synthesising anything.
    float Length() const;

    std::vector<SoundLayer> layers;
    /// The delay, and the share that is left after each bounce.
    Vec2 echo;
    /// The length of the loop; 0 for a clip that plays once.
    float loop = 0;
};

} // namespace engine
