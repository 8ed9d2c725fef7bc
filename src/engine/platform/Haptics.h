#pragma once

#include <memory>
#include <span>

#include "engine/base/Event.h"

namespace engine {

enum class HapticPulse { Light, Medium, Heavy, SoftImpact, RigidImpact, Warning, Failure, Success, Selection, Default };

/// Whatever can shake the device.
class VibrationMotor {
public:
    virtual ~VibrationMotor() = default;

    /// The system's first motor; null when it has none.
    static std::unique_ptr<VibrationMotor> Open();

    /// `strength` is from 0 to 1.
    virtual void Run(float strength, float seconds) = 0;
};

/// Plays vibration patterns: `Global<Haptics>()`. Without a motor nothing is felt, and all else is the same.
class Haptics {
public:
    Haptics() = default;
    explicit Haptics(std::unique_ptr<VibrationMotor> motor) : motor(std::move(motor)) {}

    /// Replaces the pattern in progress. Does nothing while `enabled` is false.
    void Play(HapticPulse pulse);
    /// For the application: starts the beats that have come due.
    void Update();

    bool enabled = true;
    /// Raised for every pulse that is played.
    Event<HapticPulse> OnPulse;

private:
    struct Beat {
        float at;
        float strength;
        float seconds;
    };

    static std::span<const Beat> Pattern(HapticPulse pulse);

    std::unique_ptr<VibrationMotor> motor;
    std::span<const Beat> beatsLeft;
    double startTime = 0;
};

} // namespace engine
