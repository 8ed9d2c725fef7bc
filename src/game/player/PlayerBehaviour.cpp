/*
 * Wires the player's parts together and runs two flows. Detected items go straight to the absorber
 * or wait in a stash that OnFrame drains at a limited rate; once absorbed, they reach Credit,
 * which adds them to the player's resources. Each frame also looks up the tile underfoot and keeps
 * the respawn tile in the level's data. Construct must run before Initialize, which already uses
 * the services it stores.
 */
#include "game/player/PlayerBehaviour.h"

#include "engine/app/Lifecycle.h"
#include "engine/audio/Mixer.h"
#include "game/core/level/IGameFactory.h"
#include "game/core/save/ISaveLoadService.h"
#include "game/player/PlayerResourceDetector.h"
#include "game/player/combat/PlayerCombat.h"
#include "game/player/feedback/PlayerAudioController.h"
#include "game/player/feedback/TapticHelper.h"
#include "game/player/movement/PlayerJoystickInput.h"
#include "game/player/presentation/Health.h"
#include "game/player/presentation/PlayerAnimator.h"
#include "game/player/skins/PlayerSkinBehaviour.h"
#include "game/story/bubbles/ChatBubbleController.h"
#include "game/ui/world/HealthBarUI.h"
#include "game/world/resources/IGameResourceDropService.h"
#include "game/world/resources/PlayerResourcesHolder.h"
#include "game/world/resources/ResourceTornadoAbsorber.h"
#include "game/world/tiles/TilesController.h"

namespace game {

namespace {
constexpr float FirstGlowDelay = 1;
// Only the room reserved up front; the stash may grow past it.
constexpr std::size_t UsualStash = 16;
} // namespace

void PlayerBehaviour::Describe(Fields& fields) {
    fields.Required("playerAnimator", playerAnimator);
    fields.Required("_health", _health);
    fields.Required("playerResourceDetector", playerResourceDetector);
    fields.Required("spinAbsorber", spinAbsorber);
    fields.Required("playerMovement", playerMovement);
    fields.Required("playerCombat", playerCombat);
    fields.Required("playerAudioController", playerAudioController);
    fields.Required("playerSkinBehaviour", playerSkinBehaviour);
    fields.Required("playerJoystickInput", playerJoystickInput);
    fields.Required("chatBubbleController", chatBubbleController);
    fields.Required("_healthBarUI", _healthBarUI);
    fields.Required("_mesh", _mesh);
    fields.Required("_footParticles", _footParticles);
    fields.Required("_magicWand", _magicWand);
    fields.Required("torch", torch);
    fields.Optional("_timeToAbsorbNewItem", _timeToAbsorbNewItem);
    DescribeShows(fields);
}

void PlayerBehaviour::Construct(ISaveLoadService& saveLoadService, IGameFactory& gameFactory,
                                IGameResourceDropService& gameResourceDropService) {
    _saveLoadService = &saveLoadService;
    _gameFactory = &gameFactory;
    _gameResourceDropService = &gameResourceDropService;
}

void PlayerBehaviour::Initialize() {
    SetWandVisible(true);
    playerAnimator->Init(*playerMovement);
    playerMovement->Init();
    playerJoystickInput->Init(*playerMovement);
    playerCombat->Initialize(*this);

    _stashedResources.reserve(UsualStash);
    playerResourceDetector->DetectedResource.Subscribe(*this, &PlayerBehaviour::OnResourceDetected);
    spinAbsorber->ItemAbsorbed.Subscribe(*this, &PlayerBehaviour::Credit);
    // Whatever has been dropped is the player's, even if it never gets to land.
    Scene::OnUnloading().Subscribe(*this, &PlayerBehaviour::CreditItemsInFlight);
    Global<Lifecycle>().OnQuitting.Subscribe(*this, &PlayerBehaviour::CreditItemsInFlight);
    // A paused app may be ended without ever raising a quit, so items are credited here too.
    Global<Lifecycle>().OnPause.Subscribe(*this, [this](bool isPaused) {
        if (isPaused) CreditItemsInFlight();
    });

    _health->HpChanged.Subscribe(*this, [this] { _healthBarUI->SetValue(_health->HpNomralized()); });
    _health->Died.Subscribe(*this, [this] { StartTask(Death(true)); });
    // The handler above hears only of changes, so the bar gets its first, full value here.
    _healthBarUI->SetValue(1);

    GetNode().SetParent(nullptr);
    GetNode().SetSiblingIndex(0);
    Global<Mixer>().SetListener(GetNode());
    TrackTile();
    ApplyHealthPerk();
    _saveLoadService->Data().PlayerData.LevelUpData.OnCollectionChanged.Subscribe(*this,
                                                                                  &PlayerBehaviour::ApplyHealthPerk);

    // Comes after the wiring because OnFrame and HasControl both treat the player as inactive
    // until it is set.
    _isInitialized = true;
    // The position is read when the glow plays, so the effect follows a player who has moved in
    // the meantime.
    After(FirstGlowDelay, [this] { _spawnGlow.Play(Position()); });
}

bool PlayerBehaviour::IsAlive() const {
    return _health->IsAlive();
}

bool PlayerBehaviour::HasControl() const {
    return _isInitialized && playerMovement->IsEnabled();
}

TileBehaviour* PlayerBehaviour::CurrentTile() const {
    return _currentTile.Get();
}

void PlayerBehaviour::SetIsControllEnabled(bool value) {
    _isControlGiven = value;
    UpdateControl();
}

void PlayerBehaviour::LevelUp(bool toEnable) {
    // Both flags take the same value, so closing a pop-up also clears an OnAnimated that something
    // else had set.
    OnAnimated = _isLockedByPopUp = toEnable;
    UpdateControl();
}

// Control needs all three flags at once. If a show ends with SetIsControllEnabled(true) while a
// pop-up is open, movement stays off until LevelUp(false).
void PlayerBehaviour::UpdateControl() const {
    playerMovement->SetEnabled(_isControlGiven && !_isLockedByPopUp && _isControllerOn);
}

void PlayerBehaviour::SetRotation(Quat rotation) {
    playerMovement->SetRotation(rotation);
}

void PlayerBehaviour::OnFrame() {
    if (!_isInitialized) return;
    _passedTime += Time::Delta();
    // At most one stashed item leaves per frame, and a pick-up sets the clock back to 0. With the
    // default 0.05 and frames of 0.02 seconds, that is one item every third frame.
    if (_passedTime >= _timeToAbsorbNewItem && !_stashedResources.empty()) PickUpOldestStashed();
    TrackTile();
}

void PlayerBehaviour::TrackTile() {
    TileBehaviour* found = _gameFactory->GameController().TilesController().GetTileByPoint(Position());
    // Adopting the first tile here makes the comparison below find no difference, so no event is
    // raised. It also means that _currentTile is not null wherever the two differ.
    if (!_currentTile) _currentTile = found;
    // A tile that the player only brushed or glided over has no floor to respawn on.
    if (!_lastVisitedTile && found && found->IsOpened()) _lastVisitedTile = found;
    if (_currentTile != found) {
        // The tile being left becomes the respawn tile, not the one being entered: walking from A
        // to B records A. During a crossing the far side set by SetLastVisitedTile stays in place.
        if (_currentTile->IsOpened() && !_crossingTo) _lastVisitedTile = _currentTile;
        // Stored before the event, so that handlers calling CurrentTile() get the new tile.
        _currentTile = found;
        CurrentTileChanged.Raise(*this, found);
    }
    // Cleared only after the change is handled. Otherwise the step onto the far side would record
    // the tile just left, and a death would send the player back across.
    if (found == _crossingTo) _crossingTo = {};

    LevelData* level = _gameFactory->CurrentLevelData();
    if (level && _lastVisitedTile) level->LastVisitedTileId.SetValue(_lastVisitedTile->IdProperty().Id());
}

void PlayerBehaviour::SetLastVisitedTile(TileBehaviour& tile) {
    _lastVisitedTile = tile;
    _crossingTo = tile;
}

// Works from the starting health and the whole perk sum, not from the last maximum, so repeated
// calls do not pile up: 100 with a sum of 20 sets 120 each time.
void PlayerBehaviour::ApplyHealthPerk() const {
    _health->SetMaxHp(_health->StartingHealth() + _saveLoadService->Data().PlayerData.PerkSum(LevelUpPerks::Health));
}

void PlayerBehaviour::PickUpResource(AbsorbingGameResource& absorbingGameResource, bool isRV, bool shouldPopUp) {
    _passedTime = 0;
    // Must be set before the item is handed over, since Credit reads it on arrival to choose the
    // perk.
    absorbingGameResource.IsAdReward = isRV;
    spinAbsorber->AddItemToAbsorb(absorbingGameResource);
    if (shouldPopUp) PickedUpResource.Raise(*this, absorbingGameResource);
}

bool PlayerBehaviour::IsGathering() const {
    return spinAbsorber->AbsorbingItemsCount() > 0 || !_stashedResources.empty();
}

Task<> PlayerBehaviour::SaveAfterLanding() {
    // Looks at the whole stash and absorber, so items picked up during the wait prolong it.
    co_await WaitUntil([this] { return !IsGathering(); });
    _saveLoadService->ForceSave();
}

// An item found too soon after the last pick-up is stashed, and only once however often it is
// detected. One found later goes straight in, ahead of those still waiting, and may itself still
// have an entry in the stash.
void PlayerBehaviour::OnResourceDetected(AbsorbingGameResource& item) {
    if (_passedTime >= _timeToAbsorbNewItem) {
        PickUpResource(item, false, true);
    } else if (std::ranges::count(_stashedResources, Ref<AbsorbingGameResource>(item)) == 0) {
        _stashedResources.emplace_back(item);
    }
    TapticHelper::PlayTaptic(TapticType::Light);
}

void PlayerBehaviour::PickUpOldestStashed() {
    // A copy, because the erase destroys the entry it came from.
    const Ref<AbsorbingGameResource> item = _stashedResources.front();
    _stashedResources.erase(_stashedResources.begin());
    // While it waited, the item may have been destroyed, taken out of play or picked up directly;
    // its entry is then dropped without resetting the clock.
    if (item && item->GetNode().IsLive() && !item->IsInFlight()) PickUpResource(*item, false, true);
}

// An item is worth 1 plus the perk sum, so a sum of 0.5 credits 1.5. Quest items get no bonus and
// count as exactly 1.
void PlayerBehaviour::Credit(AbsorbingGameResource& item) const {
    const LevelUpPerks perk = item.IsAdReward ? LevelUpPerks::ExtraRVDrop : LevelUpPerks::ExtraDrop;
    const bool isQuestItem = _gameResourceDropService->IsQuestResource(item.GameResourceType());
    const float bonus = isQuestItem ? 0 : _saveLoadService->Data().PlayerData.PerkSum(perk);
    PlayerResourcesHolder::Instance()->AddResources(item.GameResourceType(), 1 + bonus, false);
}

// The stash is emptied first, ignoring the pick-up interval, so that AbsorbAll covers its items as
// well. Each pass removes an entry even if its item is gone, which is what ends the loop.
void PlayerBehaviour::CreditItemsInFlight() {
    while (!_stashedResources.empty()) PickUpOldestStashed();
    spinAbsorber->AbsorbAll();
}

REGISTER_COMPONENT(PlayerBehaviour);

} // namespace game
