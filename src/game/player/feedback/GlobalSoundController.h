#pragma once

#include "engine/audio/SoundEmitter.h"
#include "game/Prelude.h"
#include "game/core/foundation/SceneSingleton.h"

namespace game {

class IGameFactory;

/// The sounds that belong to no place: typing, clicks, and the ambience, which it starts with the level.
class GlobalSoundController final : public SceneSingleton<GlobalSoundController> {
public:
    void Describe(Fields& fields) override;
    void Construct(IGameFactory& gameFactory) { _gameFactory = &gameFactory; }

    void TypeSound() const { _typeSound->Play(); }
    void UISound() const { _uiClickSound->Play(); }
    void StartAmbientSound(int levelNumber) const;

private:
    void OnFirstFrame() override;

    Ref<SoundEmitter> _typeSound;
    Ref<SoundEmitter> _uiClickSound;
    Ref<SoundEmitter> _ambient;
    IGameFactory* _gameFactory = nullptr;
};

} // namespace game
