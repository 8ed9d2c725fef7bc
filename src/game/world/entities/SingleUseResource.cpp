/*
 * Ties a pickup to the save record of its level. Once the game factory is ready, Restore either
 * hides an item that was already taken or waits for its despawn, upon which OnTaken hides the node
 * and marks the id as used.
 */
#include "game/world/entities/SingleUseResource.h"

#include "game/core/level/IGameFactory.h"

namespace game {

void SingleUseResource::Describe(Fields& fields) {
    _idProperty = GetComponent<IdProperty>();
    _absorbingGameResource = GetComponent<AbsorbingGameResource>();
    fields.Check(_idProperty && _absorbingGameResource,
                 "a pickup needs an IdProperty and an AbsorbingGameResource on its node");
}

void SingleUseResource::Construct(IGameFactory& gameFactory, ISaveLoadService& saveLoadService) {
    _gameFactory = &gameFactory;
    _saveLoadService = &saveLoadService;
}

void SingleUseResource::OnWake() {
    // Restore needs the current level's data, so it waits for the factory.
    _gameFactory->WhenInitialized(*this, &SingleUseResource::Restore);
}

void SingleUseResource::Restore() {
    _record = SingleUseRecord(_gameFactory->CurrentLevelData(), *_idProperty);
    if (_record.IsUsed()) {
        GetNode().SetActive(false);
    } else {
        // A used item gets no subscription, so just an item still lying there can be marked.
        _absorbingGameResource->OnDespawn.SubscribeOnce(*this, &SingleUseResource::OnTaken);
    }
}

void SingleUseResource::OnTaken() {
    GetNode().SetActive(false);
    // The record was made in Restore and still points to that level's data, whatever level is
    // current by now.
    _record.MarkUsed(*_saveLoadService);
}

REGISTER_COMPONENT(SingleUseResource);

} // namespace game
