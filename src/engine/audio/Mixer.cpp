/*
 * Keeps a list of voices, each holding one device channel, and moves them along by the engine's
 * clock. Play takes a channel from the free list, and Update ages, fades and ends the voices
 * before it passes on what is left to the device. A voice reaches the device only once its clip is
 * ready, but its time runs from its first full frame regardless. Stop merely marks a voice; the
 * next updates fade it out and give back its channel.
 */
#include "engine/audio/Mixer.h"

#include "engine/audio/ClipStore.h"
#include "engine/platform/SoundDevice.h"

namespace engine {

struct Mixer::Voice : Request {
    bool IsLoop() const { return variant->recipe.IsLoop(); }

    VoiceId id = VoiceId::None;
    int channel = 0;
    /// Its speed, by its pitch.
    float rate = 1;
    // Counts down in played time, so the pitch is already allowed for. A loop's may fall below 0
    // and is not heeded.
    float secondsLeft = 0;
    float fade = 1;
    bool stopping = false;
    /// Started since the last update, so no time has passed for it.
    bool isNew = true;
    // Cleared when the device is replaced, so that UpdateDevice starts the voice anew on the next
    // one.
    bool onDevice = false;
    /// Where its source was last seen.
    std::optional<Vec3> position;
};

Mixer::Mixer() {
    // A voice holds a channel for as long as it is in the list, so the list never outgrows this.
    voices.reserve(SoundDevice::ChannelCount);
    for (int channel = 0; channel < SoundDevice::ChannelCount; ++channel) freeChannels.push_back(channel);
}

Mixer::~Mixer() = default;

void Mixer::SetDevice(std::unique_ptr<SoundDevice> value) {
    // The store refers to its device, so the old store has to go before the old device does.
    clips = value ? std::make_unique<ClipStore>(*value) : nullptr;
    device = std::move(value);
    for (Voice& voice : voices) voice.onDevice = false;
}

void Mixer::SetGlobalParameter(std::string_view name, float value) {
    if (const auto found = globalParameters.find(name); found != globalParameters.end()) {
        found->second = value;
    } else {
        globalParameters.emplace(name, value);
    }
}

float Mixer::GlobalParameter(std::string_view name) const {
    const auto found = globalParameters.find(name);
    return found == globalParameters.end() ? 0 : found->second;
}

VoiceId Mixer::Play(Request request) {
    // Comes before the event, so a play that is refused is not announced.
    if (freeChannels.empty()) return VoiceId::None;
    OnPlay.Raise(request);

    Voice voice{std::move(request)};
    const Sound& sound = *voice.sound;
    voice.id = static_cast<VoiceId>(++playCount);
    // Twelve semitones up double the speed: a clip of 2 s then lasts 1 s.
    voice.rate = std::exp2((voice.semitones + random.Range(-sound.randomPitch, sound.randomPitch)) / 12);
    voice.secondsLeft = voice.variant->recipe.Length() / voice.rate;
    voice.fade = sound.fadeIn > 0 ? 0 : 1;
    if (voice.source) voice.position = voice.source->Position();
    // The new voice is not in the list yet. One too far away to be heard pushes nobody out.
    if (!voice.IsLoop() && Gain(voice) > 0) MakeRoomFor(sound);

    // The channel that has rested longest: the device may run a little behind the engine's clock.
    voice.channel = freeChannels.front();
    freeChannels.erase(freeChannels.begin());
    return voices.emplace_back(std::move(voice)).id;
}

void Mixer::MakeRoomFor(const Sound& sound) {
    // Counts the play about to begin, then goes from the newest voice to the oldest. With a limit
    // of 4, the three newest audible ones stay and the older ones fade out.
    int count = 1;
    for (auto voice = voices.rbegin(); voice != voices.rend(); ++voice) {
        if (voice->sound.Get() != &sound || voice->IsLoop() || voice->stopping || Gain(*voice) == 0) continue;
        if (++count > sound.limit) voice->stopping = true;
    }
}

void Mixer::Stop(VoiceId id) {
    // Ids start at 1, so None finds nothing.
    if (const auto found = std::ranges::find(voices, id, &Voice::id); found != voices.end()) found->stopping = true;
}

// A voice that is fading out counts as over. The pointer holds only until the list changes.
const Mixer::Voice* Mixer::FindPlaying(VoiceId id) const {
    const auto found = std::ranges::find(voices, id, &Voice::id);
    return found == voices.end() || found->stopping ? nullptr : &*found;
}

bool Mixer::IsPlaying(VoiceId id) const {
    return FindPlaying(id) != nullptr;
}

bool Mixer::IsLooping(VoiceId id) const {
    const Voice* voice = FindPlaying(id);
    return voice && voice->IsLoop();
}

void Mixer::Update() {
    // With no time passing, timed fades and countdowns stand still.
    const float seconds = paused || suspended ? 0 : Time::UnscaledDelta();
    for (auto voice = voices.begin(); voice != voices.end();) {
        if (Advance(*voice, seconds)) {
            ++voice;
            continue;
        }
        // A clip that has run its course is left to end by itself.
        if (device && voice->stopping) device->Stop(voice->channel);
        freeChannels.push_back(voice->channel);
        voice = voices.erase(voice);
    }
    if (device) UpdateDevice();
}

bool Mixer::Advance(Voice& voice, float seconds) {
    if (voice.source) voice.position = voice.source->Position();
    const bool sourceIsGone = voice.source.IsExpired() || (voice.source && !voice.source->IsLive());
    // A clip whose source is gone plays on from the last position seen.
    if (voice.IsLoop() && sourceIsGone) voice.stopping = true;

    // One that is stopped before it was heard needs no fade, and neither does one that has spent a frame at silence.
    const bool isNew = std::exchange(voice.isNew, false);
    if (voice.stopping && (isNew || !voice.onDevice || voice.fade == 0)) return false;
    if (isNew) return true;

    const float fadeTime = voice.stopping ? voice.sound->fadeOut : voice.sound->fadeIn;
    // With a fade of 0.05 s, a frame of 0.01 s moves it by 0.2. Without a fade time it jumps the
    // whole way, even during a pause.
    voice.fade = MoveTowards(voice.fade, voice.stopping ? 0 : 1, fadeTime > 0 ? seconds / fadeTime : 1);
    voice.secondsLeft -= seconds;
    return voice.IsLoop() || voice.secondsLeft > 0;
}

float Mixer::Gain(const Voice& voice) const {
    const Sound& sound = *voice.sound;
    float gain = sound.volume * voice.variant->volume * voice.volume;
    if (sound.distance && voice.position && listener) {
        const float distance = Distance(*voice.position, listener->Position());
        // With distances of 5 and 15, a source 10 away is at half volume.
        gain *= 1 - glm::smoothstep(sound.distance->x, sound.distance->y, distance);
    }
    return gain;
}

void Mixer::UpdateDevice() {
    const bool held = paused || suspended;
    device->SetVolume(muted ? 0 : listenerVolume);
    device->SetPaused(held);
    device->SetSuspended(suspended);

    for (Voice& voice : voices) {
        const float gain = Gain(voice) * voice.fade;
        if (voice.onDevice) {
            device->SetGain(voice.channel, gain);
        } else if (const auto clip = held ? std::nullopt : clips->Find(voice.sound, voice.variant->recipe)) {
            // A clip that was not ready is asked for again each frame, and so may start late.
            device->Start(voice.channel, *clip, voice.IsLoop(), gain, voice.rate);
            voice.onDevice = true;
        }
    }
}

} // namespace engine
