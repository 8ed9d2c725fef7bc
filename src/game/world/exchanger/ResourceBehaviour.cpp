/*
 * Runs one exchanger from payment to pay-out. OnExchange spends the player's resources and starts
 * the timer, OnClaimable reports its end, and PayOut drops the goods after a claim or a rewarded
 * advertisement. The panel is shared by all stations through UIController, so a station subscribes
 * to its events on entry and lets go in EndVisit. Each step that changes the exchange goes through
 * FillStruct, which saves it at once, and OnFirstFrame picks it up again from there.
 */
#include "game/world/exchanger/ResourceBehaviour.h"

#include "engine/physics/Collider.h"
#include "game/ads/AdController.h"
#include "game/core/level/IGameFactory.h"
#include "game/core/save/ISaveLoadService.h"
#include "game/player/PlayerBehaviour.h"
#include "game/ui/UIController.h"
#include "game/world/exchanger/ExchangerEffects.h"
#include "game/world/resources/IGameResourceDropService.h"
#include "game/world/resources/PlayerResourcesHolder.h"
#include "game/world/stations/ClaimNotification.h"

namespace game {

namespace {
constexpr float EntryDebounce = 0.1f;
constexpr std::string_view SkipPlacement = "AD_REWARDED_EXCHANGER_SKIP";
} // namespace

void ResourceBehaviour::Describe(Fields& fields) {
    fields.Required("effects", effects);
    fields.Required("id", id);
    fields.Required("gameResourceForExchange", gameResourceForExchange);
    fields.Required("gameResourceAfterExchange", gameResourceAfterExchange);
    fields.Required("exchangeTime", exchangeTime);
    fields.Required("exchangeRate", exchangeRate);
    fields.Required("uiButtonPosition", uiButtonPosition);
    fields.Required("dropProperty", dropProperty);
    // The panel divides by this rate.
    fields.Check(exchangeRate > 0, "exchangeRate must be above 0");
    fields.Check(exchangeTime >= 0, "exchangeTime cannot be negative");
    // The panel announces gameResourceAfterExchange, while PayOut takes its kind from
    // dropProperty, so the two have to agree.
    fields.Check(dropProperty.GameResourceType() == gameResourceAfterExchange,
                 "dropProperty must be of the kind that is received");
}

void ResourceBehaviour::Construct(ISaveLoadService& saveLoadService, IGameFactory& gameFactory,
                                  IGameResourceDropService& gameResourceDropService) {
    _saveLoadService = &saveLoadService;
    _gameFactory = &gameFactory;
    _gameResourceDropService = &gameResourceDropService;
}

void ResourceBehaviour::OnFirstFrame() {
    // The handlers are in place before Resume, so an event raised while the timer is being
    // restored would find them.
    timer.OnSaveDue.Subscribe(*this, &ResourceBehaviour::FillStruct);
    timer.OnClaimable.Subscribe(*this, &ResourceBehaviour::OnClaimable);

    const ExchangersData* record = FindRecord();
    // A record stays in the save after its exchange is paid out, with TimesToExchange at 0, and
    // then there is nothing to resume.
    if (!record || record->TimesToExchange <= 0) return;
    // The count is set before Resume, because FillStruct would write it back if a handler ran.
    exchangeCount = record->Count;
    timer.Resume(record->TimeLeft, record->TimeSpan);
    if (timer.State() != StationState::Counting) return;
    effects->Play();
    // Renews the time left and its timestamp together, so that the record matches the resumed
    // timer.
    FillStruct();
}

void ResourceBehaviour::OnTriggerEntered(Collider& other) {
    // Further entries within a tenth of a second are ignored, which keeps a jittering contact from
    // reopening the panel.
    if (wasTriggered || !other.GetComponent<PlayerBehaviour>()) return;
    wasTriggered = true;
    After(EntryDebounce, [this] { wasTriggered = false; });

    UIController& ui = *UIController::Instance();
    // Ends the visit to a neighbour whose zone the player has not quite left.
    ui.ExitExchangeZone();
    isVisited = true;
    // These subscriptions come after the exit above, which would otherwise end the new visit as
    // well.
    ui.OnExchangerPressed.Subscribe(*this, &ResourceBehaviour::OnExchange);
    ui.OnExchangerSkipped.Subscribe(*this, &ResourceBehaviour::OnSkipped);
    ui.OnExchangerClaimed.Subscribe(*this, &ResourceBehaviour::DropResources);
    ui.OnExchangerExit.Subscribe(*this, &ResourceBehaviour::EndVisit);

    if (timer.State() == StationState::Counting) ui.SetExchangeTimer(timer.TimeLeft(), timer.Fill());
    ui.EnterExchangeZone(*uiButtonPosition, gameResourceForExchange, gameResourceAfterExchange, exchangeRate,
                         timer.State() == StationState::Claimable);
}

void ResourceBehaviour::OnTriggerExited(Collider& other) {
    // If a neighbour has taken over the panel, isVisited is already false and leaving this trigger
    // does not close the neighbour's panel. The interface may also be gone by the time the trigger
    // reports an exit.
    if (isVisited && other.GetComponent<PlayerBehaviour>() && UIController::HasInstance())
        UIController::Instance()->ExitExchangeZone();
}

// Presses on the shared panel carry no station id, so a station that kept its handlers would
// answer for its neighbours.
void ResourceBehaviour::EndVisit() {
    isVisited = false;
    UIController& ui = *UIController::Instance();
    ui.OnExchangerPressed.Unsubscribe(*this);
    ui.OnExchangerSkipped.Unsubscribe(*this);
    ui.OnExchangerClaimed.Unsubscribe(*this);
    ui.OnExchangerExit.Unsubscribe(*this);
}

void ResourceBehaviour::OnExchange(int count, int countToSpend) {
    // These checks stand before TrySpend, because that call already takes the resources.
    if (timer.IsPending() || count < 1 || countToSpend < 1) return;
    if (!PlayerResourcesHolder::Instance()->TrySpend(gameResourceForExchange, countToSpend)) return;
    exchangeCount = count;
    // The time grows with the amount: at 1.5 seconds a unit, 4 units take 6 seconds.
    const float seconds = exchangeTime * static_cast<float>(count);
    timer.Start(seconds, seconds);
    effects->Play();
    // Payment and running exchange are saved together, after the timer has started, since the
    // record is read off the timer.
    FillStruct();
    UIController::Instance()->SetExchangeTimer(seconds, 0);
}

void ResourceBehaviour::OnClaimable() {
    // Does nothing if the effects never started, as for an exchange that was already over when the
    // level loaded.
    effects->Stop();
    FillStruct();
    ClaimNotification::Instance()->ShowExchange(gameResourceAfterExchange);
}

void ResourceBehaviour::DropResources() {
    if (isVisited && timer.CanClaim()) PayOut();
}

void ResourceBehaviour::OnSkipped() {
    if (!timer.IsPending()) return;
    AdController::Instance()->ShowReward(
        [self = Ref<ResourceBehaviour>(this)](bool wasEarned) {
            if (wasEarned && self) self->FinishSkip();
        },
        SkipPlacement);
}

void ResourceBehaviour::FinishSkip() {
    // Asked again because the exchange may have been claimed while the advertisement ran, and a
    // second pay-out must not follow.
    if (!timer.IsPending()) return;
    // The reward is earned even if something has moved the player away meanwhile.
    PayOut();
    // Away from this station the panel may be showing another one, whose timer must not be
    // overwritten.
    if (!isVisited) return;
    UIController::Instance()->SetExchangeTimer(0, 0);
    UIController::Instance()->ExitExchangeZone();
}

void ResourceBehaviour::PayOut() {
    Log::Info("{}", exchangeCount);
    // The timer is reset before FillStruct runs, so that the record is stored as finished and the
    // goods cannot be paid out again after a reload.
    timer.Reset();
    effects->Stop();
    _gameResourceDropService->SpawnItemsInPlayer(
        {dropProperty.GameResourceType(), exchangeCount, dropProperty.AdDrop()}, GetNode().Position());
    FillStruct();
    _gameFactory->GameController().PlayerBehaviour().SaveOnceGathered();
}

// Replaces this station's record, so that there is one for each id. TimesToExchange serves as a
// flag, 1 while an exchange is pending and 0 otherwise. TimeSpan holds the moment of saving, not a
// duration, and goes with TimeLeft to let Resume work out the rest.
void ResourceBehaviour::FillStruct() const {
    auto& records = _saveLoadService->Data().ResourcesData.ExchangersData;
    if (const ExchangersData* old = FindRecord()) records.Remove(*old);
    records.Add({.ID = id,
                 .Count = exchangeCount,
                 .TimesToExchange = timer.IsPending() ? 1 : 0,
                 .TimeSpan = StationTimer::Timestamp(),
                 .TimeLeft = timer.WholeSecondsLeft()});
    _saveLoadService->ForceSave();
}

// Gives null for a station that has not been saved yet, which both callers test for.
ExchangersData* ResourceBehaviour::FindRecord() const {
    return _saveLoadService->Data().ResourcesData.ExchangersData.Find(
        [this](const ExchangersData& record) { return record.ID == id; });
}

REGISTER_COMPONENT(ResourceBehaviour);

} // namespace game
