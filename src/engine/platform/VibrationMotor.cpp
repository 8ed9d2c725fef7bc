/*
 * Rumbles the first haptic device through SDL, which it starts and stops for itself.
 */
#include <SDL.h>

#include "engine/platform/Haptics.h"

namespace engine {
namespace {

class SdlMotor final : public VibrationMotor {
public:
    // Remembers whether the start worked, so that the destructor undoes only what was done.
    SdlMotor() : started(SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0) {
        if (started && SDL_NumHaptics() > 0) haptic = SDL_HapticOpen(0);
    }
    SdlMotor(const SdlMotor&) = delete;
    SdlMotor& operator=(const SdlMotor&) = delete;

    ~SdlMotor() override {
        if (haptic) SDL_HapticClose(haptic);
        if (started) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    }

    // `Open` hands out a motor only if this succeeds, so `Run` can count on an opened device.
    bool Prepare() { return haptic && SDL_HapticRumbleInit(haptic) == 0; }

    void Run(float strength, float seconds) override {
        // SDL takes whole milliseconds: 0.25 seconds becomes 250.
        SDL_HapticRumblePlay(haptic, strength, static_cast<Uint32>(seconds * 1000));
    }

private:
    bool started;
    SDL_Haptic* haptic = nullptr;
};

} // namespace

std::unique_ptr<VibrationMotor> VibrationMotor::Open() {
    auto motor = std::make_unique<SdlMotor>();
    return motor->Prepare() ? std::move(motor) : nullptr;
}

} // namespace engine
