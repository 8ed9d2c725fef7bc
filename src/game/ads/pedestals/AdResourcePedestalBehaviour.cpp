/*
 * Offers a stack of one resource until it is taken, and remembers the taking by id in the level
 * data. Set-up either empties a used stand or opens the offer. While the player stands in the
 * trigger, the shared screen button gets an anchor and a callback into RewardResourceButton. That
 * button raises OnBuy once the payment succeeds, and the stand then closes itself.
 */
#include "game/ads/pedestals/AdResourcePedestalBehaviour.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/physics/Collider.h"
#include "game/ads/pedestals/RewardResourceButton.h"
#include "game/core/helpers/IdProperty.h"
#include "game/core/level/IGameFactory.h"
#include "game/core/save/ISaveLoadService.h"
#include "game/player/PlayerBehaviour.h"
#include "game/ui/UIController.h"

namespace game {

namespace {
constexpr float ShrinkTime = 0.5f;
}

REGISTER_COMPONENT(AdResourcePedestalBehaviour);

void AdResourcePedestalBehaviour::Describe(Fields& fields) {
    fields.Required("collider", collider);
    fields.Required("_resurceMesh", _resurceMesh);
    fields.Required("_rewardResourceButton", _rewardResourceButton);
    fields.Optional("_buyButton", _buyButton);
    fields.Required("_canvas", _canvas);
    fields.Optional("_onBuy", _onBuy);
    fields.Required("_glow", _glow);
    fields.Required("_resource", _resource);
    fields.Required("extraResImage", extraResImage);
    fields.Required("extraResText", extraResText);
    fields.Required("fakeButton", fakeButton);
    fields.Check(_resource.DropCount() > 0, "a pedestal holds at least one item");
}

void AdResourcePedestalBehaviour::Construct(ISaveLoadService& saveLoadService, IGameFactory& gameFactory) {
    _saveLoadService = &saveLoadService;
    _gameFactory = &gameFactory;
}

// SetUp reads the current level's data, so it waits until the factory is initialized.
void AdResourcePedestalBehaviour::OnFirstFrame() {
    _gameFactory->WhenInitialized(*this, &AdResourcePedestalBehaviour::SetUp);
}

void AdResourcePedestalBehaviour::SetUp() {
    _id = RequireComponent<IdProperty>().Id();
    if (_buyButton) _buyButton->GetNode().SetActive(false);
    fakeButton->GetNode().SetActive(false);
    // A used stand returns before Init and the subscriptions, so its button has nothing to sell.
    if (_gameFactory->CurrentLevelData()->UsedRewardResourceId.Contains(_id)) {
        Empty();
        _canvas->GetNode().SetActive(false);
        return;
    }

    _isOffered = true;
    _glow->Play();
    // Init comes before ShowExtraUnits, which reads the count from this button.
    _rewardResourceButton->Init(_resource, _id);
    _rewardResourceButton->OnBuy.Subscribe(*this, &AdResourcePedestalBehaviour::OnBuy);
    ShowExtraUnits();
    // The perk can change while the stand is on show, so the bonus is worked out again.
    _saveLoadService->Data().PlayerData.LevelUpData.OnCollectionChanged.Subscribe(*this, [this] { ShowExtraUnits(); });
}

void AdResourcePedestalBehaviour::ShowExtraUnits() const {
    const float perk = _saveLoadService->Data().PlayerData.PerkSum(LevelUpPerks::ExtraRVDrop);
    // Rounds up, so that any positive perk shows at least one extra unit: 0.25 of 10 is 2.5, shown
    // as "+ 3".
    const int extra = static_cast<int>(std::ceil(perk * static_cast<float>(_rewardResourceButton->Count())));
    extraResImage->SetActive(extra > 0);
    extraResText->Format("+ {}", extra);
}

// Reacts to staying rather than entering, so a player already here when set-up finishes is noticed
// too. The _opened flag keeps the zone from being entered again on each later call.
void AdResourcePedestalBehaviour::OnTriggerStayed(Collider& other) {
    if (!_isOffered || _opened || !other.GetComponent<PlayerBehaviour>()) return;
    _opened = true;
    // The callback holds a Ref because the UI keeps it and may run it after this stand is gone.
    UIController::Instance()->EnterRvZone(fakeButton->GetNode(), [button = _rewardResourceButton] {
        if (button) button->ShowReward();
    });
}

void AdResourcePedestalBehaviour::OnTriggerExited(Collider& other) {
    if (other.GetComponent<PlayerBehaviour>()) Leave();
}

// Runs on leaving and on destruction, and only a stand that opened the zone closes it. During
// teardown the UI may already be gone.
void AdResourcePedestalBehaviour::Leave() {
    if (std::exchange(_opened, false) && UIController::HasInstance()) UIController::Instance()->ExitRVZone();
}

void AdResourcePedestalBehaviour::OnBuy() {
    // The event is raised from within the offer's give callback, so the id is recorded before
    // RewardPayment saves.
    _gameFactory->CurrentLevelData()->UsedRewardResourceId.Add(_id);
    UIController::Instance()->RVBought();
    Empty();
    Node& button = _rewardResourceButton->GetNode();
    // InBack swells the button slightly before it shrinks. The nodes are switched off only at the
    // end, or the tween would not be seen.
    tween::Scale(button, 0, ShrinkTime).From(Vec3(1)).SetEase(Ease::InBack).OnComplete(*this, [this] {
        _rewardResourceButton->GetNode().SetActive(false);
        _canvas->GetNode().SetActive(false);
    });
    if (_onBuy) _onBuy->Play();
}

// Serves both a stand used earlier and one just bought. Clearing _opened turns a later Leave into
// a no-op, so a purchase is not followed by a zone exit as well.
void AdResourcePedestalBehaviour::Empty() {
    _isOffered = _opened = false;
    _resurceMesh->SetActive(false);
    collider->SetEnabled(false);
    _glow->Stop();
}

} // namespace game
