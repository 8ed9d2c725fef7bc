/*
 * Each function writes the saved value first and then drives the device from the same argument, so
 * the stored state and the live one agree after a call.
 */
#include "game/ui/menu/SettingsSwitches.h"

#include "engine/audio/Mixer.h"
#include "game/core/foundation/Taptic.h"
#include "game/core/save/ISaveLoadService.h"

namespace game {

void ApplySoundSetting(ISaveLoadService& saveLoadService, bool enable) {
    saveLoadService.Data().SettingsData.SoundEnabled.SetValue(enable);
    Mixer& mixer = Global<Mixer>();
    mixer.SetMuted(!enable);
    mixer.SetListenerVolume(enable ? 1 : 0);
}

void ApplyVibrationSetting(ISaveLoadService& saveLoadService, bool enable) {
    saveLoadService.Data().SettingsData.VibrationEnabled.SetValue(enable);
    Taptic::SetTapticOn(enable);
}

} // namespace game
