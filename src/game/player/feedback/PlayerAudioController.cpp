/*
 * Drives the wand's looped sound and tells the mixer what ground the player is on. Tile changes
 * pass through followTile to SetNewLocationData, which drops repeats, and on to
 * ResetLastStepSound, which writes the parameter. The first frame writes the default once before
 * the starting tile is looked up.
 */
#include "game/player/feedback/PlayerAudioController.h"

#include "engine/audio/Mixer.h"
#include "game/core/level/IGameFactory.h"
#include "game/player/PlayerBehaviour.h"
#include "game/player/combat/MagicWand.h"
#include "game/world/tiles/TileBehaviour.h"

namespace game {

void PlayerAudioController::LocationSoundData::Describe(Fields& fields) {
    fields.Required("LocationData", LocationData);
    fields.Required("ParameterId", ParameterId);
}

void PlayerAudioController::Describe(Fields& fields) {
    fields.Required("playerBehaviour", playerBehaviour);
    fields.Optional("_defaultLocation", _defaultLocation);
    fields.Optional("_stepSoundData", _stepSoundData);
    fields.Required("_levelUpSound", _levelUpSound);
    fields.Required("_loopedSpellSound", _loopedSpellSound);
    fields.Required("_teleport", _teleport);
}

void PlayerAudioController::PlayLoopedSound(MagicWand& newWand) {
    // A new wand stops the old sound, so that the lines below run and set the new label. The same
    // wand leaves a playing sound alone but restarts a stopped one.
    if (std::exchange(wand, newWand) != &newWand) StopLoopedSound();
    if (_loopedSpellSound->IsPlaying()) return;
    _loopedSpellSound->SetLabel("SpellProjectileType", EnumName(newWand.ProjectileType()));
    _loopedSpellSound->Play();
}

void PlayerAudioController::SetNewLocationData(const Asset<LocationData>& newLocation) {
    const Asset<LocationData>& location = newLocation ? newLocation : _defaultLocation;
    // _currentLocation starts empty, so an empty default would count as no change here;
    // OnFirstFrame gets past this test by calling ResetLastStepSound itself.
    if (location != _currentLocation) ResetLastStepSound(location);
}

void PlayerAudioController::ResetLastStepSound(const Asset<LocationData>& newLocation) {
    _currentLocation = newLocation;
    // The first entry for the location wins. If it has ParameterId 2, the mixer gets 2; a location
    // without an entry gets 0.
    const auto entry = std::ranges::find(_stepSoundData, newLocation, &LocationSoundData::LocationData);
    Global<Mixer>().SetGlobalParameter("LocationData",
                                       entry == _stepSoundData.end() ? 0 : static_cast<float>(entry->ParameterId));
}

void PlayerAudioController::OnFirstFrame() {
    const auto followTile = [this] {
        const TileBehaviour* tile = playerBehaviour->CurrentTile();
        SetNewLocationData(tile ? tile->TileLocationData() : nullptr);
    };
    playerBehaviour->CurrentTileChanged.Subscribe(*this, followTile);
    // The first tile is no change of tile, and the mixer still holds the last level's ground.
    ResetLastStepSound(_defaultLocation);
    _gameFactory->WhenInitialized(*this, followTile);
}

REGISTER_COMPONENT(PlayerAudioController);

} // namespace game
