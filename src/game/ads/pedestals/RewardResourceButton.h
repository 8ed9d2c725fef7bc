#pragma once

#include "game/ads/RewardPayment.h"
#include "game/world/resources/ResourceDropProperty.h"

namespace engine {
class Image;
class SoundEmitter;
class Text;
} // namespace engine

namespace game {

class IAnalyticsService;
class IGameFactory;
class IGameResourceDropService;
class IStartupFactory;

/// The sign over a pedestal: it shows what the stack is worth, takes the payment and hands the stack over.
class RewardResourceButton final : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(ISaveLoadService& saveLoadService, IStartupFactory& startupFactory, IGameFactory& gameFactory,
                   IGameResourceDropService& gameResourceDropService, IAnalyticsService& analyticsService);

    void Init(const ResourceDropProperty& resource, int id);
    /// How many items it shows and pays.
    int Count() const { return _totalMultiplier; }
    /// Takes a ticket or shows an advertisement, and then gives the stack, once.
    void ShowReward();

    /// The stack is on its way to the player.
    Event<> OnBuy;

private:
    static constexpr int RWTicketsCost = 1;

    void Give(PaidWith paidWith);

    Ref<Image> _resourceImage;
    Ref<Text> _inCountText;
    Ref<SoundEmitter> _rewardSound;

    ResourceDropProperty _resourceAnimation;
    int _totalMultiplier = 0;
    int _uniqueID = 0;
    bool _isOffered = false;

    ISaveLoadService* _saveLoadService = nullptr;
    IStartupFactory* _startupFactory = nullptr;
    IGameFactory* _gameFactory = nullptr;
    IGameResourceDropService* _gameResourceDropService = nullptr;
    IAnalyticsService* _analyticsService = nullptr;
};

} // namespace game
