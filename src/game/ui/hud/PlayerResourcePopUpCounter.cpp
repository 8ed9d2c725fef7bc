/*
 * Gathers picked-up resources by type and shows them as pop-ups at intervals, instead of one for
 * each piece. The pickup handler adds to a stash that holds one entry for each type; a task
 * empties it in each round and passes the entries to MoneyPopUp, split into plain and golden
 * amounts. Both start only when the level is built, since the player is reached through its game
 * controller.
 */
#include "game/ui/hud/PlayerResourcePopUpCounter.h"

#include "game/core/application/IStartupFactory.h"
#include "game/core/level/IGameFactory.h"
#include "game/core/pools/GameResourceModelsPool.h"
#include "game/core/save/ISaveLoadService.h"
#include "game/player/PlayerBehaviour.h"
#include "game/ui/hud/MoneyPopUp.h"
#include "game/world/potion/LuckyPotionController.h"

namespace game {

namespace {
constexpr int LargestAmountWithExtra = 50;
}

void PlayerResourcePopUpCounter::Construct(ISaveLoadService& saveLoadService, IStartupFactory& startupFactory,
                                           IGameFactory& gameFactory) {
    _saveLoadService = &saveLoadService;
    _startupFactory = &startupFactory;
    _gameFactory = &gameFactory;
}

void PlayerResourcePopUpCounter::ShowStashedResources() {
    // The type stashed last is shown first. Clearing afterwards makes the next round count from
    // nothing, so no piece is shown twice.
    for (auto entry = _stashedResources.rbegin(); entry != _stashedResources.rend(); ++entry) ShowEntry(*entry);
    _stashedResources.clear();
}

std::optional<std::size_t> PlayerResourcePopUpCounter::HasResourceOfType(GameResourceType gameResourceType) const {
    const auto entry = std::ranges::find(_stashedResources, gameResourceType, &StashedResource::gameResourceType);
    if (entry == _stashedResources.end()) return std::nullopt;
    // The index holds only until the stash is next cleared, so it is used at once and not kept.
    return entry - _stashedResources.begin();
}

void PlayerResourcePopUpCounter::OnFirstFrame() {
    _gameFactory->WhenInitialized(*this, &PlayerResourcePopUpCounter::OnInitialize);
}

void PlayerResourcePopUpCounter::OnInitialize() {
    StartTask(ShowRegularly());
    _gameFactory->GameController().PlayerBehaviour().PickedUpResource.Subscribe(
        *this, &PlayerResourcePopUpCounter::OnPickedUpResource);
}

void PlayerResourcePopUpCounter::OnPickedUpResource(PlayerBehaviour&, AbsorbingGameResource& gameResourceBehaviour) {
    const Vec3 position = gameResourceBehaviour.GetNode().Position();
    if (const auto index = HasResourceOfType(gameResourceBehaviour.GameResourceType())) {
        StashedResource& entry = _stashedResources[*index];
        ++entry.Amount;
        // A running midpoint that leans towards the latest pickup, not an average: pieces at x 0,
        // 4 and 4 give 2 and then 3, where the average would be about 2.7.
        entry.Position = (entry.Position + position) / 2.0f;
    } else {
        _stashedResources.push_back({1, gameResourceBehaviour.GameResourceType(), position});
    }
}

Task<> PlayerResourcePopUpCounter::ShowRegularly() {
    while (true) {
        ShowStashedResources();
        // Waits in real time, so the rounds keep their pace when game time is slowed or paused.
        co_await DelayRealtime(TimeToUpdateStash);
    }
}

void PlayerResourcePopUpCounter::ShowEntry(const StashedResource& entry) const {
    const ScriptableGameResourceModel* model =
        _startupFactory->GameResourceModelsPool().GetResourceOfType(entry.gameResourceType);
    const auto show = [&](int amount, bool isGolden) {
        // The golden pop-up sits one unit higher, so that it does not cover the plain one shown
        // with it.
        const Vec3 position = isGolden ? entry.Position + axis::Up : entry.Position;
        MoneyPopUp::Instance()->ShowPopUp(position, model ? model->IconSpriteSprite() : nullptr, amount, 1, 1,
                                          isGolden);
    };
    const bool isBoosted = LuckyPotionController::IsBoostRunning();
    // During a boost the amount is split between the two pop-ups: 6 pieces show as 3 golden and 3
    // plain.
    const int amount = isBoosted ? entry.Amount / 2 : entry.Amount;
    if (isBoosted) show(amount, true);
    show(amount, false);
    // The extra comes on top of the amounts above, and zero shows no pop-up.
    if (const int extra = ExtraDropAmount(entry)) show(extra, true);
}

// Works out how many extra pieces to announce for an entry, from the player's perk and the saved
// total. It only reads the save and adds nothing to it.
int PlayerResourcePopUpCounter::ExtraDropAmount(const StashedResource& entry) const {
    SaveLoadData& save = _saveLoadService->Data();
    const ResourceSaveData* total = save.ResourcesData.Resources.Find(
        [&entry](const ResourceSaveData& saved) { return saved.ResourceType == entry.gameResourceType; });
    // A type without a saved total has no fraction to go by and gets no extra. An entry of exactly
    // 50 still qualifies.
    if (!total || entry.Amount > LargestAmountWithExtra) return 0;
    const float perk = save.PlayerData.PerkSum(LevelUpPerks::ExtraDrop);
    const float fraction = total->Amount - std::floor(total->Amount);
    // The extra appears when perk and fraction together reach 1. With a perk of 0.5 and 4 pieces,
    // a total of 12.7 gives 1.2 and an extra of 4, as the factor is at least 1; a total of 12.3
    // gives 0.8 and none. A perk of 1.5 passes with any fraction, and 3 pieces then give 4.5,
    // rounded down to 4.
    return perk + fraction >= 1 ? FloorToInt(std::max(perk, 1.0f) * static_cast<float>(entry.Amount)) : 0;
}

REGISTER_COMPONENT(PlayerResourcePopUpCounter);

} // namespace game
