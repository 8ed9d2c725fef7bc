/*
 * Turns opened tiles into experience and levels, and shows the result on the HUD. Level and
 * experience live in the save; the bar and its label are derived from them each time. Each tile
 * passes through the same steps: check that the feature is unlocked, gain, then redraw, with the
 * perk offer opened when a level is reached.
 */
#include "game/progression/levels/PlayerLevelUI.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "game/core/level/GameController.h"
#include "game/core/level/IGameFactory.h"
#include "game/core/save/ISaveLoadService.h"
#include "game/progression/levels/LevelUpUI.h"
#include "game/world/tiles/TilesController.h"

namespace game {

REGISTER_COMPONENT(PlayerLevelUI);

void PlayerLevelUI::Describe(Fields& fields) {
    fields.Required("expForTile", expForTile);
    fields.Required("levelUpUI", levelUpUI);
    fields.Required("data", data);
    fields.Required("content", content);
    fields.Required("fillImage", fillImage);
    fields.Optional("fillTime", fillTime);
    fields.Required("levelText", levelText);
    fields.Check(expForTile >= 0, "expForTile must not be negative");
}

void PlayerLevelUI::Construct(ISaveLoadService& saveLoadService, IGameFactory& gameFactory) {
    _saveLoadService = &saveLoadService;
    _gameFactory = &gameFactory;
}

void PlayerLevelUI::OnWake() {
    _gameFactory->WhenInitialized(*this, &PlayerLevelUI::Initialize);
}

// The saved tiles are open by now, so they give no experience again.
void PlayerLevelUI::Initialize() {
    _gameFactory->GameController().TilesController().OnTileOpened.Subscribe(*this, &PlayerLevelUI::OnTileOpened);
    // The subscription above is made even while locked, and each tile asks again, so the bar can
    // appear in the middle of a level.
    if (!IsUnlocked()) return;
    fillImage->SetFillAmount(Progress());
    ShowBar();
}

void PlayerLevelUI::OnTileOpened() {
    if (!IsUnlocked()) return;
    // Comes before the redraw, so that label and bar already show the new level and the experience
    // left over.
    GainExperience();
    ShowBar();
    UpdateBar(Progress());
}

// One tile raises one level at most; what is left over waits for the next.
void PlayerLevelUI::GainExperience() {
    PlayerData& player = _saveLoadService->Data().PlayerData;
    const int level = player.Level.Value();
    // At the last level, tiles add nothing more.
    if (level >= data->LastLevel()) return;

    // The experience at which one more tile completes the level. If the level takes 100 and a tile
    // gives 15, this is 85: from 80 the player goes to 95 and stays, while from 90 they rise a
    // level and keep 5.
    const int enoughBeforeTile = data->GetLevelInfo(level).expToUnlock - expForTile;
    const int experience = player.Experience.Value();
    if (experience < enoughBeforeTile) return player.Experience.SetValue(experience + expForTile);

    player.Level.SetValue(level + 1);
    player.Experience.SetValue(experience - enoughBeforeTile);
    levelUpUI->Show(level + 1);
}

void PlayerLevelUI::UpdateBar(float value) {
    // Tiles can open faster than the bar fills; two fills at once would both write the same
    // amount.
    tween::Kill(*fillImage);
    tween::Fill(*fillImage, value, fillTime);
}

void PlayerLevelUI::ShowBar() const {
    const int level = _saveLoadService->Data().PlayerData.Level.Value();
    // The title is looked up by the level itself, so level 1 reads "LVL.1 Novice".
    levelText->SetText(fmt::format("LVL.{} {}", level, LevelUpData::WizardName(level)));
    content->GetNode().SetActive(true);
    content->SetAlpha(1);
}

bool PlayerLevelUI::IsUnlocked() const {
    return _saveLoadService->Data().QuestsData.MainGoalTutorialCompleted.Value();
}

float PlayerLevelUI::Progress() const {
    const PlayerData& player = _saveLoadService->Data().PlayerData;
    // No tile adds experience at the last level, so the bar is shown full.
    if (player.Level.Value() >= data->LastLevel()) return 1;
    // Both are integers, and without the casts 30 of 120 would give 0 instead of 0.25.
    return static_cast<float>(player.Experience.Value()) /
           static_cast<float>(data->GetLevelInfo(player.Level.Value()).expToUnlock);
}

} // namespace game
