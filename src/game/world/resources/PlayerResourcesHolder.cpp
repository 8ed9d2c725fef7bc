/*
 * Holds the totals by kind and sends each change through Publish, which updates the save and then
 * tells the listeners. The first frame refills the totals from the save by the same path, without
 * sound. Gains and spends share one emitter, whose pitch climbs while a streak lasts.
 */
#include "game/world/resources/PlayerResourcesHolder.h"

#include "game/core/save/ISaveLoadService.h"

namespace game {

namespace {
constexpr float LowestPitch = -5;
constexpr float PitchStep = 0.5f;
constexpr float StreakSeconds = 2;
} // namespace

void PlayerResourcesHolder::Describe(Fields& fields) {
    fields.Optional("notToDropFromAd", notToDropFromAd);
    fields.Required("_itemSound", _itemSound);
}

void PlayerResourcesHolder::OnFirstFrame() {
    // Each entry is copied, as AddResources publishes back into the same save data.
    for (const ResourceSaveData saved : _saveLoadService->Data().ResourcesData.Resources)
        AddResources(saved.ResourceType, saved.Amount, true);
}

void PlayerResourcesHolder::AddResources(GameResourceType gameResource, float count, bool startup) {
    const float total = _gatheredResources[gameResource] += count;
    if (!startup) PlayItemSound(false);
    Publish(gameResource, total);
    // Comes after Publish, so that the forced save holds the new key total.
    if (gameResource == GameResourceType::Key) _saveLoadService->ForceSave();
    // A kind already queued keeps its place: Book, Bean, Book leaves Book, Bean.
    if (std::ranges::count(notToDropFromAd, gameResource) == 0 && !LastThreeResource.Contains(gameResource)) {
        LastThreeResource.Enqueue(gameResource);
    }
}

bool PlayerResourcesHolder::TrySpend(GameResourceType gameResource, int count) {
    const auto held = _gatheredResources.find(gameResource);
    // A kind without an entry fails even for a count of 0, and a refusal changes nothing and makes
    // no sound.
    if (held == _gatheredResources.end() || held->second < static_cast<float>(count)) return false;
    held->second -= static_cast<float>(count);
    PlayItemSound(true);
    Publish(gameResource, held->second);
    return true;
}

void PlayerResourcesHolder::ClearAll() {
    LastThreeResource = FixedSizedQueue<GameResourceType>(LastThreeResource.Size);
    // The map is emptied before the first event, so a listener that asks for any total gets 0.
    for (const auto& [gameResource, total] : std::exchange(_gatheredResources, {})) Publish(gameResource, 0);
}

float PlayerResourcesHolder::Total(GameResourceType gameResource) const {
    const auto held = _gatheredResources.find(gameResource);
    return held == _gatheredResources.end() ? 0 : held->second;
}

void PlayerResourcesHolder::Publish(GameResourceType gameResource, float total) {
    // The save first, since a listener may have it written.
    _saveLoadService->Data().ResourcesData.SetResource(gameResource, total);
    RecourceAmountChanged.Raise(gameResource, total);
}

void PlayerResourcesHolder::PlayItemSound(bool isSpending) {
    const bool isNewStreak = !pickupSoundPitchRoutine.IsRunning() || _throw != isSpending;
    if (isNewStreak) _itemSound->SetFirstParameter(LowestPitch);
    // A new streak starts at -5 and steps before playing, so its sounds go -4.5, -4, -3.5. A
    // request made while the emitter is still playing neither steps the pitch nor prolongs the
    // streak.
    if (!_itemSound->IsPlaying()) {
        delay = StreakSeconds;
        _itemSound->SetFirstParameter(_itemSound->FirstParameter() + PitchStep);
        _itemSound->Play();
    }
    if (!isNewStreak) return;
    _throw = isSpending;
    // A change of direction can leave the old window running, and two windows would count the same
    // delay down twice as fast.
    StopRoutines();
    pickupSoundPitchRoutine = StartRoutine(PitchWindow());
}

Task<> PlayerResourcesHolder::PitchWindow() {
    while (delay > 0) {
        co_await Delay(1);
        delay -= 1;
    }
}

REGISTER_COMPONENT(PlayerResourcesHolder);

} // namespace game
