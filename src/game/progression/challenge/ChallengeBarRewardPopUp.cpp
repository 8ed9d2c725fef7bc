/*
 * Presents a mission's reward and hands it over on claim. Init stops the game's time, fills the
 * container that suits the reward kind and starts the animations, all in unscaled time so that
 * they move during the stop. Claim gives the reward, lets time run again and fades the pop-up out
 * before its node is destroyed. _isPausing records that this pop-up holds the stop, so OnDestroyed
 * can lift it if no claim came. ChallengeBarTest calls the same Init once its level is ready.
 */
#include "game/progression/challenge/ChallengeBarRewardPopUp.h"

#include "game/Game.h"
#include "game/core/foundation/Taptic.h"
#include "game/core/level/IGameFactory.h"
#include "game/player/PlayerBehaviour.h"
#include "game/progression/challenge/ChallengeBarFactory.h"
#include "game/progression/challenge/ChallengeBarHelpers.h"

namespace game {

namespace {

using ChallengeBarHelpers::FadeDuration;
constexpr float ButtonPulseScale = 1.2f;
constexpr float PulseDuration = 1.4f;
constexpr float IconFloatHeight = 40;
constexpr float TitleFirstDelay = 5;
constexpr float TitleJumpHeight = 25;
constexpr float TitleJumpDuration = 0.4f;

} // namespace

void RewardIconModel::Describe(Fields& fields) {
    fields.Required("challengeBarRewardType", challengeBarRewardType);
    fields.Required("sprite", sprite);
}

namespace ChallengeBarTitle {

// Plays round after round and has no exit of its own, so it runs until the task is stopped from
// outside.
Task<> Jump(Ref<Text> title, Curve curve, float firstDelay, float height, float duration, bool shuffled) {
    co_await DelayRealtime(firstDelay);
    while (true) {
        // The letters are collected anew for each round, so a changed title is picked up. Letters
        // that are not drawn take no turn and leave no gap in the rhythm.
        std::vector<int> order;
        for (int index = 0; index < title->LetterCount(); ++index)
            if (title->IsLetterDrawn(index)) order.push_back(index);
        if (shuffled) Random::Shuffle(order);
        const float count = static_cast<float>(std::max<std::size_t>(order.size(), 1));
        // Starting from `duration` keeps the wait below above zero when no letter is drawn;
        // otherwise the loop would spin without pausing.
        float longest = duration;
        for (std::size_t place = 0; place < order.size(); ++place) {
            const int letter = order[place];
            // Dividing by the count spreads the starts over less than a second for a title of any
            // length: five letters start at 0, 0.2, 0.4, 0.6 and 0.8.
            float delay = static_cast<float>(place) / count;
            if (shuffled) delay += Random::Range(1.0f, 2.0f);
            // The round lasts until its latest letter is done. Five letters in order with a
            // duration of 0.4 give 0.8 + 0.4 = 1.2 seconds.
            longest = std::max(longest, delay + duration);
            Text& text = *title;
            // The value is scaled by the curve, so the curve has to return to 0 at its end for the
            // letter to land where it started.
            tween::Value(text, 0.0f, height, duration,
                         [&text, letter](float y) { text.SetLetterOffset(letter, {0, y}); })
                .SetEase(curve)
                .SetDelay(delay)
                .SetUnscaled();
        }
        co_await DelayRealtime(longest);
    }
}

} // namespace ChallengeBarTitle

void ChallengeBarRewardPopUp::Describe(Fields& fields) {
    fields.Required("titleAnimationCurve", titleAnimationCurve);
    fields.Required("contentCanvasGroup", contentCanvasGroup);
    fields.Required("titleText", titleText);
    fields.Required("claimButton", claimButton);
    fields.Required("countRewardContainer", countRewardContainer);
    fields.Required("countRewardIconImage", countRewardIconImage);
    fields.Required("countRewardText", countRewardText);
    fields.Required("perkRewardContainer", perkRewardContainer);
    fields.Required("perkIconContainer", perkIconContainer);
    fields.Required("perkRewardIconImage", perkRewardIconImage);
    fields.Required("perkRewardText", perkRewardText);
    fields.Required("rewardIconModels", rewardIconModels);
}

void ChallengeBarRewardPopUp::Construct(IGameFactory& gameFactory, ISaveLoadService& saveLoadService) {
    _gameFactory = &gameFactory;
    _saveLoadService = &saveLoadService;
}

void ChallengeBarRewardPopUp::Init(const ScriptableChallengeBarMissionModel& mission) {
    // Kept as a copy, because Claim needs the mission long after this call has returned.
    _scriptableChallengeBarMissionModel = mission;
    claimButton->OnClicked.Subscribe(*this, &ChallengeBarRewardPopUp::Claim);
    Time::SetScale(0);
    _isPausing = true;
    // Both are switched off first, so whatever the layout was saved with, just the one chosen
    // below is seen.
    countRewardContainer->SetActive(false);
    perkRewardContainer->SetActive(false);

    const ChallengeBarRewardType type = mission.ChallengeBarRewardType();
    const std::string count = ChallengeBarHelpers::GetCountFormatByRewardType(type, mission.RewardCount());
    const Asset<Sprite>* icon = IconOf(type);
    Node* floating = nullptr;
    // Both branches set `floating`, which the icon's tween below dereferences. A damage perk of 25
    // reads "+25% Damage", and a plain count of 5 reads "x5". A kind without an icon gets an empty
    // sprite and is still shown.
    switch (type) {
        case ChallengeBarRewardType::TemporaryPerkAttackSpeed:
        case ChallengeBarRewardType::TemporaryPerkDamage:
        case ChallengeBarRewardType::TemporaryPerkMoveSpeed: {
            const std::string_view perk = type == ChallengeBarRewardType::TemporaryPerkAttackSpeed ? " Attack Speed"
                                          : type == ChallengeBarRewardType::TemporaryPerkDamage    ? " Damage"
                                                                                                   : " Speed";
            perkRewardContainer->SetActive(true);
            perkRewardIconImage->SetSprite(icon ? *icon : Asset<Sprite>());
            perkRewardText->SetText(count + std::string(perk));
            floating = perkIconContainer.Get();
            break;
        }
        default:
            countRewardContainer->SetActive(true);
            countRewardIconImage->SetSprite(icon ? *icon : Asset<Sprite>());
            countRewardText->SetText(count);
            floating = &countRewardIconImage->GetNode();
            break;
    }

    // The target is relative to the button's own scale: one laid out at 0.5 pulses between 0.5 and
    // 0.6.
    tween::Scale(claimButton->GetNode(), claimButton->GetNode().LocalScale() * ButtonPulseScale, PulseDuration)
        .SetEase(Ease::InOutSine)
        .SetLoops(Tween::Forever, LoopType::Yoyo)
        .SetUnscaled();
    // Starting from the negative height makes the icon swing evenly around 0, from -40 to 40.
    tween::LocalMoveY(*floating, IconFloatHeight, PulseDuration)
        .From(-IconFloatHeight)
        .SetEase(Ease::InOutSine)
        .SetLoops(Tween::Forever, LoopType::Yoyo)
        .SetUnscaled();
    StartTask(ChallengeBarTitle::Jump(titleText, titleAnimationCurve, TitleFirstDelay, TitleJumpHeight,
                                      TitleJumpDuration, false));
    contentCanvasGroup->SetAlpha(0);
    tween::Fade(*contentCanvasGroup, 1, FadeDuration).SetEase(Ease::Linear).SetUnscaled();
}

const Asset<Sprite>* ChallengeBarRewardPopUp::IconOf(ChallengeBarRewardType type) const {
    // If a kind is listed twice, the first entry wins. The result points into rewardIconModels, so
    // it is meant for use at once.
    const auto found = std::ranges::find(rewardIconModels, type, &RewardIconModel::challengeBarRewardType);
    return found == rewardIconModels.end() ? nullptr : &found->sprite;
}

void ChallengeBarRewardPopUp::Claim() {
    Taptic::Selection();
    if (const Ref<ChallengeBarFactory> factory = ChallengeBarFactory::Instance())
        factory->ChallengeBarRewardService().GiveReward(_scriptableChallengeBarMissionModel);
    // Time has to run again before the player's animation starts, and the flag is cleared with it
    // so that OnDestroyed, after the fade, leaves the scale alone.
    Time::SetScale(1);
    _isPausing = false;
    _gameFactory->GameController().PlayerBehaviour().PlayLevelUpAnimation(true, true, true, true);
    // The button stays on screen during the fade; with its handlers gone, a second tap cannot give
    // the reward again.
    claimButton->OnClicked.Clear();
    contentCanvasGroup->SetTakesInput(false);
    // The node must live until the fade ends, so it is destroyed on completion.
    tween::Fade(*contentCanvasGroup, 0, FadeDuration).SetEase(FadeEase).SetUnscaled().OnComplete(*this, [this] {
        GetNode().Destroy();
    });
}

void ChallengeBarRewardPopUp::OnDestroyed() {
    // Covers a pop-up that goes before it is claimed, such as with its scene.
    if (_isPausing) Time::SetScale(1);
}

void ChallengeBarTest::Describe(Fields& fields) {
    fields.Required("scriptableChallengeBarMissionModel", scriptableChallengeBarMissionModel);
    fields.Required("challengeBarRewardPopUp", challengeBarRewardPopUp);
}

void ChallengeBarTest::OnFirstFrame() {
    // The wait is left to a task, so the first frame is not held up by it.
    StartTask(Show());
}

Task<> ChallengeBarTest::Show() {
    // The pop-up stops the game's clock, which would hold the level's loading screen for good.
    co_await WaitUntil([] { return IsLevelReady(); });
    challengeBarRewardPopUp->Init(*scriptableChallengeBarMissionModel);
}

REGISTER_COMPONENT(ChallengeBarRewardPopUp);
REGISTER_COMPONENT(ChallengeBarTest);

} // namespace game
