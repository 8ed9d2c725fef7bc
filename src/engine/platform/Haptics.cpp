/*
 * Plays a pulse as a list of timed beats. `Play` picks the pattern and notes the time; `Update`,
 * called again and again, hands each beat to the motor once it is due and drops it from the front
 * of `beatsLeft`.
 */
#include "engine/platform/Haptics.h"

#include "engine/base/Time.h"

namespace engine {

std::span<const Haptics::Beat> Haptics::Pattern(HapticPulse pulse) {
    // Static, because `beatsLeft` goes on pointing into these arrays after the call. Beats must be
    // in order of time, since `Update` looks only at the first.
    static constexpr Beat Light[] = {{0, 0.3f, 0.04f}};
    static constexpr Beat Medium[] = {{0, 0.55f, 0.08f}};
    static constexpr Beat Heavy[] = {{0, 1, 0.15f}};
    static constexpr Beat Soft[] = {{0, 0.2f, 0.15f}};
    static constexpr Beat Rigid[] = {{0, 1, 0.03f}};
    static constexpr Beat Warning[] = {{0, 0.9f, 0.1f}, {0.2f, 0.5f, 0.06f}};
    static constexpr Beat Failure[] = {{0, 0.6f, 0.07f}, {0.13f, 0.6f, 0.07f}, {0.26f, 1, 0.15f}};
    static constexpr Beat Success[] = {{0, 0.35f, 0.05f}, {0.12f, 0.9f, 0.1f}};
    static constexpr Beat Selection[] = {{0, 0.4f, 0.02f}};
    static constexpr Beat Plain[] = {{0, 0.7f, 0.3f}};

    switch (pulse) {
        case HapticPulse::Light: return Light;
        case HapticPulse::Medium: return Medium;
        case HapticPulse::Heavy: return Heavy;
        case HapticPulse::SoftImpact: return Soft;
        case HapticPulse::RigidImpact: return Rigid;
        case HapticPulse::Warning: return Warning;
        case HapticPulse::Failure: return Failure;
        case HapticPulse::Success: return Success;
        case HapticPulse::Selection: return Selection;
        case HapticPulse::Default: break;
    }
    return Plain;
}

void Haptics::Play(HapticPulse pulse) {
    if (!enabled) return;
    beatsLeft = Pattern(pulse);
    startTime = Time::Realtime();
    // Starts a beat at 0 now instead of at the next update.
    Update();
    OnPulse.Raise(pulse);
}

void Haptics::Update() {
    // A slow frame can owe several beats: if `Failure` is next updated after 0.3 s, those at 0.13
    // and 0.26 both run here.
    while (!beatsLeft.empty() && startTime + beatsLeft.front().at <= Time::Realtime()) {
        if (motor && enabled) motor->Run(beatsLeft.front().strength, beatsLeft.front().seconds);
        beatsLeft = beatsLeft.subspan(1);
    }
}

} // namespace engine
