#pragma once

#include "game/Prelude.h"
#include "game/core/save/ResourcesData.h"
#include "game/world/resources/ResourceDropProperty.h"
#include "game/world/stations/StationTimer.h"

namespace game {

class ExchangerEffects;
class IGameFactory;
class IGameResourceDropService;
class ISaveLoadService;

/// An exchanger: a station that turns one kind of resource into another, given time. It answers the HUD's panel only
/// while the player stands in the trigger of its node.
class ResourceBehaviour final : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(ISaveLoadService& saveLoadService, IGameFactory& gameFactory,
                   IGameResourceDropService& gameResourceDropService);

    /// Starts nothing unless the station is idle and the player can pay.
    void OnExchange(int count, int countToSpend);
    /// Pays out at once, for an advertisement.
    void OnSkipped();
    /// The claim of a finished exchange, by a player who stands here.
    void DropResources();

    GameResourceType PaidKind() const { return gameResourceForExchange; }
    GameResourceType ReceivedKind() const { return gameResourceAfterExchange; }
    /// Units paid for each unit received.
    float ExchangeRate() const { return exchangeRate; }
    const StationTimer& Timer() const { return timer; }

private:
    void OnFirstFrame() override;
    void OnTriggerEntered(Collider& other) override;
    void OnTriggerExited(Collider& other) override;
    void EndVisit();
    void OnClaimable();
    void FinishSkip();
    void PayOut();
    void FillStruct() const;
    ExchangersData* FindRecord() const;

    Ref<ExchangerEffects> effects;
    /// Unique in the whole game.
    int id = 0;
    GameResourceType gameResourceForExchange = GameResourceType::Book;
    GameResourceType gameResourceAfterExchange = GameResourceType::Book;
    float exchangeTime = 1;
    float exchangeRate = 1;
    Ref<Node> uiButtonPosition;
    ResourceDropProperty dropProperty;

    StationTimer timer;
    int exchangeCount = 0;
    /// The panel is showing this station.
    bool isVisited = false;
    bool wasTriggered = false;
    ISaveLoadService* _saveLoadService = nullptr;
    IGameFactory* _gameFactory = nullptr;
    IGameResourceDropService* _gameResourceDropService = nullptr;
};

} // namespace game
