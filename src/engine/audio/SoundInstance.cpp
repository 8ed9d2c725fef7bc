/*
 * Turns a sound and its parameter values into a request to the mixer. The values and the label are
 * merely stored until Start, which works out the variant and the pitch and keeps the voice's id
 * for the later calls.
 */
#include "engine/audio/SoundInstance.h"

namespace engine {

void SoundInstance::SetParameter(std::string_view name, float value) {
    for (std::size_t i = 0; sound && i < sound->parameters.size(); ++i) {
        if (sound->parameters[i].name == name) SetValue(i, value);
    }
}

void SoundInstance::SetLabel(std::string_view name, std::string_view label) {
    if (sound && std::ranges::count(sound->parameters, name, &Sound::Parameter::name) > 0) {
        // Points into the sound, which this instance holds on to.
        labelled = &sound->VariantFor(label);
    }
}

void SoundInstance::SetFirstParameter(float value) {
    SetValue(0, value);
}

void SoundInstance::SetValue(std::size_t index, float value) {
    values[index] = value;
    // Whichever was set last wins: a number for the choosing parameter drops the label. A label is
    // only stored for a sound with parameters, so the lookup has one to find.
    if (labelled && sound->parameters[index].semitones.empty()) labelled = nullptr;
}

void SoundInstance::Start() {
    Mixer& mixer = Global<Mixer>();
    if (!sound || mixer.IsLooping(voice)) return;

    const Sound::Variant* variant = &sound->variants.front();
    float semitones = 0;
    for (std::size_t i = 0; i < sound->parameters.size(); ++i) {
        const Sound::Parameter& parameter = sound->parameters[i];
        const float value = parameter.global ? mixer.GlobalParameter(parameter.name) : values[i];
        if (parameter.semitones.empty()) {
            variant = labelled ? labelled : &sound->VariantFor(value);
        } else {
            // Shifts add up: 12 and -5 make 7.
            semitones += parameter.SemitonesAt(value);
        }
    }
    voice = mixer.Play({sound, variant, source, volume, semitones});
}

void SoundInstance::Stop() {
    Global<Mixer>().Stop(voice);
}

void SoundInstance::Release() {
    // Must come before the reset, which forgets the voice's id.
    if (Global<Mixer>().IsLooping(voice)) Stop();
    *this = {};
}

bool SoundInstance::IsPlaying() const {
    return Global<Mixer>().IsPlaying(voice);
}

} // namespace engine
