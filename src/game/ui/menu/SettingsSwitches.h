#pragma once

namespace game {

class ISaveLoadService;

/// Stores the sound switch and puts it in force: every sound muted or not, the listener at full volume or none.
void ApplySoundSetting(ISaveLoadService& saveLoadService, bool enable);
/// Stores the vibration switch and puts it in force.
void ApplyVibrationSetting(ISaveLoadService& saveLoadService, bool enable);

} // namespace game
