/*
 * Carries a tile from closed through an optional preview to opened, keeping its box, its entities,
 * its animator and the saved list of opened tiles in step. Initialize gathers and sorts the items,
 * then LoadTileState picks the starting state from the save. Later changes come through
 * SetReadyToOpen and Open. SetOpened and SetSolid are where the state is written and
 * OnStateChanged is raised.
 */
#include "game/world/tiles/TileBehaviour.h"

#include "game/core/level/IGameFactory.h"
#include "game/world/entities/MagicSmoke.h"
#include "game/world/tiles/animation/TileAnimator.h"
#include "game/world/tiles/animation/TileItemBehaviour.h"

namespace game {

namespace {
constexpr float MaxFogTurn = 180;
}

void TileBehaviour::Describe(Fields& fields) {
    fields.Optional("openOnStart", openOnStart);
    fields.Optional("locationData", locationData);
    fields.Required("respawnPoint", respawnPoint);
    fields.Optional("spawnFog", spawnFog);
    fields.Optional("magicSmokeTemplate", magicSmokeTemplate);
    fields.Required("entityHolder", entityHolder);
    fields.Required("environmentHolder", environmentHolder);
    fields.Optional("tileItemBehaviours", tileItemBehaviours);
    fields.Check(!spawnFog || magicSmokeTemplate, "spawnFog needs a magicSmokeTemplate");

    _idProperty = GetComponent<game::IdProperty>();
    _collider = GetComponent<BoxCollider>();
    fields.Check(_idProperty && _collider, "a tile needs an IdProperty and a BoxCollider on its node");
    _tileAnimator = std::make_unique<game::TileAnimator>();
}

void TileBehaviour::Initialize() {
    if (tileItemBehaviours.empty())
        SetTileItems(GetNode().GetComponentsInChildren<TileItemBehaviour>(Search::IncludeInactive));
    _bounds = _collider->WorldBounds();
    _tileAnimator->Initialize(tileItemBehaviours);
    // The box stays solid until the animator reports that opening is complete, not merely until
    // the state is Opened.
    _tileAnimator->OnOpenComplete.Subscribe(*this, [this] { _collider->SetTrigger(true); });

    for (const Ref<TileItemBehaviour>& item : tileItemBehaviours) {
        const bool isEntity = item->TileItemType() == TileItemType::Entity;
        item->GetNode().SetParent(isEntity ? entityHolder.Get() : environmentHolder.Get());
        // Entities are switched on one by one here, so that from now on entityHolder alone decides
        // whether they show.
        if (isEntity) item->GetNode().SetActive(true);
    }
}

void TileBehaviour::LoadTileState() {
    // Must be set before the pending preview is replayed below, or SetReadyToOpen would only store
    // the position again.
    _isRestored = true;
    const LevelData* level = _gameFactory->CurrentLevelData();
    // Without level data only openOnStart can open the tile here.
    if (openOnStart || (level && level->AllOpenedTilesId.Contains(_idProperty->Id()))) {
        SetOpened();
        _tileAnimator->OpenInstantly();
        return;
    }
    entityHolder->SetActive(false);
    SetSolid(TileState::Closed);
    _tileAnimator->CloseInstantly();
    if (_pendingFogPosition) SetReadyToOpen(*_pendingFogPosition);
}

void TileBehaviour::Open(bool openInstantly) {
    if (IsOpened()) return;
    if (_readyToOpenFog) _readyToOpenFog->StopSmooth();
    SetOpened();
    if (openInstantly) {
        _tileAnimator->OpenInstantly();
    } else {
        _tileAnimator->OpenAnimated();
    }
}

void TileBehaviour::SetReadyToOpen(Vec3 position) {
    if (!_isRestored) {
        _pendingFogPosition = position;
        return;
    }
    // A second request finds ReadyToOpen and stops here, so it makes no second fog. An opened tile
    // is never closed again by a late request.
    if (_currentState != TileState::Closed) return;
    SetSolid(TileState::ReadyToOpen);
    _tileAnimator->ReadyToOpen();
    if (!spawnFog) return;
    _readyToOpenFog = magicSmokeTemplate.Instantiate<MagicSmoke>(position, Euler({0, Random::Range(0, MaxFogTurn), 0}));
    _readyToOpenFog->Play();
}

void TileBehaviour::SetOpened() {
    _currentState = TileState::Opened;
    entityHolder->SetActive(true);
    LevelData* level = _gameFactory->CurrentLevelData();
    // Has to be worked out before the id is added, and before the event, whose listeners read
    // IsNewlyRecorded. An id already in the save gives false and is not added twice.
    _isNewlyRecorded = level && !level->AllOpenedTilesId.Contains(_idProperty->Id());
    if (_isNewlyRecorded) level->AllOpenedTilesId.Add(_idProperty->Id());
    OnStateChanged.Raise(*this, TileState::Opened);
}

void TileBehaviour::SetSolid(TileState state) {
    _currentState = state;
    _collider->SetTrigger(false);
    OnStateChanged.Raise(*this, state);
}

REGISTER_COMPONENT(TileBehaviour);

} // namespace game
