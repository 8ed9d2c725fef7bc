/*
 * Holds what one pedestal sells and carries a press through payment to delivery. Init fixes the
 * kind and amount, ShowReward passes RewardPayment an offer that ends in Give, and Give spawns the
 * items and tells the pedestal through OnBuy. The _isOffered flag is set by Init and cleared by
 * Give, which closes the offer after one sale.
 */
#include "game/ads/pedestals/RewardResourceButton.h"

#include "engine/audio/SoundEmitter.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "game/core/application/IStartupFactory.h"
#include "game/core/level/IGameFactory.h"
#include "game/core/pools/GameResourceModelsPool.h"
#include "game/core/save/ISaveLoadService.h"
#include "game/player/PlayerBehaviour.h"
#include "game/services/analytics/IAnalyticsService.h"
#include "game/services/publisher/JVRemoteConfig.h"
#include "game/services/publisher/RemoteConfigKeyConstants.h"
#include "game/world/resources/IGameResourceDropService.h"

namespace game {

REGISTER_COMPONENT(RewardResourceButton);

void RewardResourceButton::Describe(Fields& fields) {
    fields.Required("_resourceImage", _resourceImage);
    fields.Required("_inCountText", _inCountText);
    fields.Optional("_rewardSound", _rewardSound);
}

void RewardResourceButton::Construct(ISaveLoadService& saveLoadService, IStartupFactory& startupFactory,
                                     IGameFactory& gameFactory, IGameResourceDropService& gameResourceDropService,
                                     IAnalyticsService& analyticsService) {
    _saveLoadService = &saveLoadService;
    _startupFactory = &startupFactory;
    _gameFactory = &gameFactory;
    _gameResourceDropService = &gameResourceDropService;
    _analyticsService = &analyticsService;
}

void RewardResourceButton::Init(const ResourceDropProperty& resource, int id) {
    const int multiplier = Jolvane::JVRemoteConfig::GetIntValue(RemoteConfigKeyConstants::RewardMultipierKey);
    _resourceAnimation = resource;
    // A remote multiplier below 1 counts as 1, so the stack is never reduced. A drop count of 5
    // becomes 15 with a multiplier of 3, and stays 5 with 0.
    _totalMultiplier = resource.DropCount() * std::max(multiplier, 1);
    _uniqueID = id;
    _isOffered = true;
    // If the pool has no model of this kind, the image keeps the sprite it had.
    if (const auto* model = _startupFactory->GameResourceModelsPool().GetResourceOfType(resource.GameResourceType()))
        _resourceImage->SetSprite(model->IconSpriteSprite());
    _inCountText->Format("{}", _totalMultiplier);
}

void RewardResourceButton::ShowReward() {
    // Ignores a press before Init or after the reward has been given.
    if (!_isOffered) return;
    // The placement joins the kind's name and the multiplied amount, so an offer of 15 ends in
    // "_15". Naming this button as owner is what lets the callback capture it: once the button is
    // gone, a finished advertisement gives nothing.
    RewardPayment::Pay(
        *_saveLoadService,
        {.owner = this,
         .placement = fmt::format("{}_{}", EnumName(_resourceAnimation.GameResourceType()), _totalMultiplier),
         .ticketCost = RWTicketsCost,
         .give = [this](PaidWith paidWith) { Give(paidWith); }});
}

void RewardResourceButton::Give(PaidWith paidWith) {
    // Cleared before anything else runs, so that no listener of OnBuy can start a second payment.
    _isOffered = false;
    const GameResourceType kind = _resourceAnimation.GameResourceType();
    _gameResourceDropService->SpawnItemsInPlayer({kind, _totalMultiplier, _resourceAnimation.AdDrop()},
                                                 GetNode().Position());
    if (_rewardSound) _rewardSound->Play();
    OnBuy.Raise();
    _gameFactory->GameController().PlayerBehaviour().SaveOnceGathered();
    // Tickets end here, since only watched advertisements are counted and reported.
    if (paidWith != PaidWith::Advertisement) return;

    StoredValue<int>& watched = _saveLoadService->Data().AnalyticsData.TotalRewardAdWatched;
    // The new count is set while the offer is still being given, so the save that RewardPayment
    // makes afterwards comes after it.
    watched.SetValue(watched.Value() + 1);
    _analyticsService->RewardAdWatched(EnumName(kind), std::to_string(_totalMultiplier), std::to_string(_uniqueID));
}

} // namespace game
