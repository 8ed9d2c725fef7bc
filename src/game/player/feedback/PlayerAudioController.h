/*
 * Holds the player's sound emitters and the table that maps locations to mixer values. It also
 * remembers the last wand and the last location, by which repeated calls are told from real
 * changes.
 */
#pragma once

#include "engine/audio/SoundEmitter.h"
#include "game/Prelude.h"
#include "game/world/locations/LocationData.h"

namespace game {

class IGameFactory;
class MagicWand;
class PlayerBehaviour;

/// The player's own sounds, and the location by which footsteps choose theirs.
class PlayerAudioController final : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(IGameFactory& gameFactory) { _gameFactory = &gameFactory; }

    void LevelUpSound() const { _levelUpSound->Play(); }
    void TeleportSound() const { _teleport->Play(); }
    /// Keeps this wand's hum going.
    void PlayLoopedSound(MagicWand& newWand);
    // The wand stays remembered, so PlayLoopedSound can start its sound again.
    void StopLoopedSound() const { _loopedSpellSound->Stop(); }

    /// Empty stands for the default location.
    void SetNewLocationData(const Asset<LocationData>& newLocation);
    // Writes even when the location is unchanged, and takes an empty one as it is, not as the
    // default.
    void ResetLastStepSound(const Asset<LocationData>& newLocation);

private:
    struct LocationSoundData {
        void Describe(Fields& fields);

        // Qualified, since the member's name hides the type's inside this struct.
        Asset<game::LocationData> LocationData;
        int ParameterId = 0;
    };

    void OnFirstFrame() override;

    Ref<PlayerBehaviour> playerBehaviour;
    Asset<LocationData> _defaultLocation;
    std::vector<LocationSoundData> _stepSoundData;
    Ref<SoundEmitter> _levelUpSound;
    Ref<SoundEmitter> _loopedSpellSound;
    Ref<SoundEmitter> _teleport;

    Asset<LocationData> _currentLocation;
    Ref<MagicWand> wand;
    IGameFactory* _gameFactory = nullptr;
};

} // namespace game
