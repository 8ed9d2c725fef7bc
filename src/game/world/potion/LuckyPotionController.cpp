/*
 * Keeps one flag, the boost, the same in the member, the save and the HUD nodes by having SetBoost
 * write all three. An enemy may leave a potion while neither the boost nor the rest between drops
 * is on. The potion's OnDrop starts both the timer and a new rest, and the timer's end comes back
 * through OnTimerEnd to clear the boost.
 */
#include "game/world/potion/LuckyPotionController.h"

#include "game/core/save/ISaveLoadService.h"
#include "game/player/enemies/BaseEnemy.h"
#include "game/world/potion/IRLTimer.h"
#include "game/world/potion/LuckyPotion.h"

namespace game {

namespace {
constexpr float ShakeTime = 0.35f;
constexpr float ShakePause = 2;
constexpr float SecondsBetweenDrops = 600;
} // namespace

REGISTER_COMPONENT(LuckyPotionController);

void LuckyPotionController::Describe(Fields& fields) {
    fields.Required("_potionTemplate", _potionTemplate);
    fields.Optional("_dropChance", _dropChance);
    fields.Required("_timer", _timer);
    fields.Required("potionSprite", potionSprite);
    fields.Optional("particles", particles);
    fields.Required("timerText", timerText);
    fields.Required("watchAdText", watchAdText);
}

void LuckyPotionController::OnFirstFrame() {
    _timer->OnTimerEnd.Subscribe(*this, &LuckyPotionController::OnTimerEnd);
    // The subscription above comes first and this runs ahead of the timer, so an end found in the
    // timer's first frame is heard and is not overwritten by the saved value.
    SetBoost(_saveLoadService->Data().GameData.DropBoost.Value());
    tween::Sequence(*this)
        .Append(tween::ShakeRotation(*potionSprite, ShakeTime, {.strength = 10, .vibrato = 5}))
        .AppendInterval(ShakePause)
        .SetLoops(Tween::Forever, LoopType::Yoyo);
}

void LuckyPotionController::OnRwUsed() {
    SetBoost(true);
    _saveLoadService->Data().GameData.DropBoostFirstShow.SetValue(true);
}

void LuckyPotionController::OnTimerEnd() {
    SetBoost(false);
}

void LuckyPotionController::SetBoost(bool value) {
    _boostActivated = value;
    _saveLoadService->Data().GameData.DropBoost.SetValue(value);
    timerText->SetActive(value);
    watchAdText->SetActive(!value);
    for (const auto& sparkle : particles) sparkle->SetActive(!value);
}

bool LuckyPotionController::DropChance() const {
    // A _dropChance of 25 is compared as 0.25, and 0 lets nothing through.
    return Random::Value() < _dropChance / 100;
}

void LuckyPotionController::TryDropPotion(const BaseEnemy& enemy) {
    // The enemy is asked last, so it gets no question while a boost or a rest rules the drop out.
    if (!_boostActivated && !_isDelayed && enemy.DropLuckyPotion()) CreatePotionDrop(enemy);
}

void LuckyPotionController::CreatePotionDrop(const BaseEnemy& enemy) {
    auto& potion = _potionTemplate.Instantiate<LuckyPotion>(enemy.GetNode().Position(), Quat(1, 0, 0, 0));
    // Subscribed before the flight starts, so that OnDrop cannot be raised unheard.
    potion.OnDrop.SubscribeOnce(*this, &LuckyPotionController::OnPotionUsed);
    potion.DropPotion();
}

void LuckyPotionController::OnPotionUsed(LuckyPotion&) {
    _timer->ActivateTimer();
    StartTask(RestFromDrops());
}

Task<> LuckyPotionController::RestFromDrops() {
    _isDelayed = true;
    // Ten minutes of real time, whatever the speed of the game. The flag is not saved, so a new
    // controller begins without a rest.
    co_await DelayRealtime(SecondsBetweenDrops);
    _isDelayed = false;
}

} // namespace game
