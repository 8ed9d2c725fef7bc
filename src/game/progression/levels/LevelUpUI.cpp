/*
 * Runs the offer from opening to closing. Showing holds the player, fills the layout that fits the
 * number of perks and unfolds the panel; a choice adds the perk's worth to the saved sum and folds
 * the panel away, which releases the player. The two animations are tasks that work on the same
 * canvas groups, so whichever starts first stops the other. The price icons follow the ticket
 * count on their own.
 */
#include "game/progression/levels/LevelUpUI.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Text.h"
#include "game/core/foundation/Taptic.h"
#include "game/core/level/GameController.h"
#include "game/core/level/IGameFactory.h"
#include "game/core/save/ISaveLoadService.h"
#include "game/player/PlayerBehaviour.h"
#include "game/progression/levels/LevelUpPerkPartUI.h"
#include "game/ui/panels/PopUpUI.h"

namespace game {

REGISTER_COMPONENT(LevelUpUI);

namespace {

constexpr float FadeInTime = 0.4f;
constexpr float UnfoldTime = 0.6f;
constexpr float FoldTime = 0.3f;
constexpr float FadeOutTime = 0.2f;

} // namespace

void LevelUpUI::Describe(Fields& fields) {
    fields.Required("data", data);
    fields.Required("perks3Way", perks3Way);
    fields.Required("perks2Way", perks2Way);
    fields.Required("bgImage", bgImage);
    fields.Required("content", content);
    fields.Required("levelText", levelText);
    fields.Required("AdImage", AdImage);
    fields.Required("RVImage", RVImage);
    fields.Check(perks3Way.size() == 3 && perks2Way.size() == 2, "perks3Way needs 3 cards, and perks2Way 2");
}

void LevelUpUI::Construct(IGameFactory& gameFactory, ISaveLoadService& saveLoadService) {
    _gameFactory = &gameFactory;
    _saveLoadService = &saveLoadService;
}

void LevelUpUI::OnFirstFrame() {
    // Both layouts are subscribed once, here, so Show can switch between them freely.
    for (const auto& card : AllCards()) card->OnPerkChosen.Subscribe(*this, &LevelUpUI::OnPerkChosen);
    _saveLoadService->RewardData().RewardTickets.OnValueChanged.Subscribe(*this, [this](int) { ShowPrice(); });
    // The subscription reports only later changes, so the first state is set by hand.
    ShowPrice();
}

void LevelUpUI::ShowPrice() const {
    const bool hasTickets = _saveLoadService->RewardData().RewardTickets.Value() > 0;
    AdImage->SetActive(!hasTickets);
    RVImage->SetActive(hasTickets);
}

void LevelUpUI::Show(int levelAchieved) {
    PopUpUI::HoldPlayer(_gameFactory->GameController().PlayerBehaviour(), *this, true);
    // The previous offer may have used the other layout. Only the cards filled below become active
    // again.
    for (const auto& card : AllCards()) card->GetNode().SetActive(false);
    const std::vector<LevelUpPerks>& perks = data->GetLevelInfo(levelAchieved).perks;
    const Cards& currentPerks = perks.size() == 3 ? perks3Way : perks2Way;
    // The indices stay in range because content checks allow 2 or 3 perks per level, and 3 and 2
    // cards in the layouts.
    for (std::size_t i = 0; i < perks.size(); ++i) currentPerks[i]->Show(perks[i]);
    levelText->SetText(std::to_string(levelAchieved));
    StopAnimation();
    StartTask(Unfold());
}

void LevelUpUI::OnPerkChosen(LevelUpPerks perk) {
    _saveLoadService->Data().PlayerData.AddToPerkSum(perk, data->GetMulti(perk));
    // The panel takes a moment to close; a second press in that time would add another perk for
    // the same level.
    for (const auto& card : AllCards()) card->SetInteractable(false);
    StopAnimation();
    StartTask(FoldAway());
}

// Otherwise a closing that is under way would hide the next level's offer.
void LevelUpUI::StopAnimation() {
    // Killing the tweens is not enough: a task has further steps after its wait, such as releasing
    // the player.
    StopTasks();
    tween::Kill(*bgImage);
    tween::Kill(*content);
    tween::Kill(content->GetNode());
}

Task<> LevelUpUI::Unfold() {
    Taptic::Light();
    // Blocks input to what lies behind from the start, though the panel itself takes input only
    // after the fade.
    bgImage->SetBlocksInput(true);
    content->GetNode().SetLocalScale({1, 0, 1});
    tween::Fade(*bgImage, 1, FadeInTime);
    co_await tween::Fade(*content, 1, FadeInTime);

    bgImage->SetInteractable(true);
    content->SetTakesInput(true);
    // Not awaited, so the task ends while this still runs. The panel is flat during the 0.4
    // seconds of fading, then opens in 0.6, overshooting slightly.
    tween::ScaleY(content->GetNode(), 1, UnfoldTime).SetEase(Ease::OutBack);
}

Task<> LevelUpUI::FoldAway() {
    Taptic::Light();
    bgImage->SetInteractable(false);
    content->SetInteractable(false);
    // The player stays held for these 0.3 seconds and is released before the fade.
    co_await tween::ScaleY(content->GetNode(), 0, FoldTime).SetEase(Ease::InBack);

    PlayerBehaviour& player = _gameFactory->GameController().PlayerBehaviour();
    PopUpUI::HoldPlayer(player, *this, false);
    player.PlayLevelUpAnimation(true, true, true, true);
    tween::Fade(*bgImage, 0, FadeOutTime);
    co_await tween::Fade(*content, 0, FadeOutTime);

    // Only after the 0.2 seconds of fading do the groups let input through to what lies behind.
    bgImage->SetBlocksInput(false);
    content->SetBlocksInput(false);
}

LevelUpUI::Cards LevelUpUI::AllCards() const {
    Cards cards = perks3Way;
    cards.insert(cards.end(), perks2Way.begin(), perks2Way.end());
    return cards;
}

} // namespace game
