/*
 * Plays the scene's placeless sounds and starts the ambience for the current level. Construct must
 * have supplied the factory before the first frame.
 */
#include "game/player/feedback/GlobalSoundController.h"

#include "game/core/level/IGameFactory.h"

namespace game {

void GlobalSoundController::Describe(Fields& fields) {
    fields.Required("_typeSound", _typeSound);
    fields.Required("_uiClickSound", _uiClickSound);
    fields.Required("_ambient", _ambient);
}

void GlobalSoundController::StartAmbientSound(int levelNumber) const {
    // Stopped first, so that it starts afresh with the new level's parameter.
    _ambient->Stop();
    _ambient->SetFirstParameter(static_cast<float>(levelNumber));
    _ambient->Play();
}

void GlobalSoundController::OnFirstFrame() {
    _gameFactory->WhenInitialized(
        *this, [this] { StartAmbientSound(static_cast<int>(_gameFactory->GameController().CurrentLevel())); });
}

REGISTER_COMPONENT(GlobalSoundController);

} // namespace game
