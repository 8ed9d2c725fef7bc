/*
 * Runs one quest's panel from its first showing to its fade, and flies the camera to the goal on
 * request. OnWake fills in the text and waits for the quest's tile, unless the quest is started by
 * a call; both ways meet in StartQuest, which shows the panel and starts the quest. OnComplete
 * then leads to the fade. The look at the goal is a separate path from the button, and it borrows
 * the player's control and the camera until it ends.
 */
#include "game/story/quests/QuestsController.h"

#include "engine/canvas/RectTransform.h"
#include "game/core/level/IGameFactory.h"
#include "game/player/PlayerBehaviour.h"
#include "game/player/camera/CameraController.h"
#include "game/story/quests/BaseQuest.h"

namespace game {

namespace {
constexpr float FadeTime = 0.5f;
constexpr float WaitBeforeMove = 1.5f;
constexpr float MoveTime = 0.75f;
} // namespace

void QuestsController::Describe(Fields& fields) {
    fields.Optional("baseQuest", baseQuest);
    fields.Required("questText", questText);
    fields.Required("group", group);
    fields.Required("lookAtButton", lookAtButton);
    fields.Optional("startScaleMult", startScaleMult);
    fields.Optional("endScaleMult", endScaleMult);
    fields.Required("endMoveTarget", endMoveTarget);
    fields.Optional("cameraMoveSpeed", cameraMoveSpeed);
    fields.Optional("lookTime", lookTime);
    fields.Optional("moveToTargetMinMax", moveToTargetMinMax);
    fields.Optional("moveToTargetCurve", moveToTargetCurve);
    fields.Check(cameraMoveSpeed > 0, "cameraMoveSpeed must be above 0");
    fields.Check(moveToTargetMinMax.x <= moveToTargetMinMax.y, "moveToTargetMinMax must be [min, max]");
}

void QuestsController::OnWake() {
    lookAtButton->OnClicked.Subscribe(*this, &QuestsController::ShowQuestTarget);
    // The button is subscribed even without a quest; ShowQuestTarget then returns at once.
    if (!baseQuest) return;
    questText->SetText(baseQuest->QuestText());
    if (!baseQuest->StartManual() && baseQuest->TileToStart())
        baseQuest->TileToStart()->OnStateChanged.Subscribe(*this, &QuestsController::OnTileStateChanged);
}

void QuestsController::OnTileStateChanged(TileBehaviour& tile, TileState state) {
    if (state != TileState::Opened) return;
    // One opening is enough, so later changes of the tile no longer reach the panel.
    tile.OnStateChanged.Unsubscribe(*this);
    StartQuest();
}

void QuestsController::StartQuest() {
    if (!baseQuest || baseQuest->IsStarted()) return;
    ShowPanel();
    baseQuest->StartQuest();
    // A quest can complete more than once, as MainHallQuest does on each entry into the hall, but
    // the panel should fade only the first time.
    baseQuest->OnComplete.SubscribeOnce(*this, &QuestsController::OnQuestCompleted);
}

void QuestsController::ShowPanel() {
    Node& panel = group->GetNode();
    // Tweens left on the panel or its group would fight the new sequence over scale, position and
    // alpha.
    tween::Kill(panel);
    tween::Kill(*group);
    panel.SetActive(true);
    // Takes 2.75 seconds in all: 0.5 to fade in and scale, 1.5 at rest, and 0.75 to move and scale
    // again.
    tween::Sequence(panel)
        .Append(tween::Fade(*group, 1, FadeTime))
        .Join(tween::Scale(panel, startScaleMult, FadeTime))
        .AppendInterval(WaitBeforeMove)
        .Append(tween::Move(panel, endMoveTarget->Position(), MoveTime))
        .Join(tween::Scale(panel, endScaleMult, MoveTime))
        .OnComplete(*this, [this] {
            // From here on the panel keeps to the corner, whatever the screen's shape.
            Node& settled = group->GetNode();
            if (auto* rect = settled.GetComponent<RectTransform>()) rect->SetAnchors({0, 1}, {0, 1});
            settled.SetLocalPosition(endMoveTarget->LocalPosition());
        });
}

void QuestsController::OnQuestCompleted() {
    Node& panel = group->GetNode();
    // Stops the opening sequence if it is still running, so the panel does not travel on while it
    // fades.
    tween::Kill(panel);
    tween::Fade(*group, 0, FadeTime).OnComplete(*this, [this] { group->GetNode().SetActive(false); });
}

float QuestsController::FlightTime(float distance) const {
    // With the default speed of 10 and limits of 1 and 3, a distance of 5 gives 0.5 and is raised
    // to 1 second, 20 gives 2, and 50 gives 5 and is cut to 3.
    return std::clamp(distance / cameraMoveSpeed, moveToTargetMinMax.x, moveToTargetMinMax.y);
}

void QuestsController::ShowQuestTarget() {
    if (!baseQuest || !_gameFactory->IsLevelBuilt()) return;
    // The panel stays in sight through story scenes and rides, which hold the player: a look then would hand back
    // control that is not the panel's to give.
    if (!_gameFactory->GameController().PlayerBehaviour().HasControl()) return;
    StartTask(LookAtTarget());
}

Task<> QuestsController::LookAtTarget() {
    const Ref<PlayerBehaviour> player = _gameFactory->GameController().PlayerBehaviour();
    const Ref<CameraController> rig = _gameFactory->GameController().CameraController();
    // Read once, so a goal that moves during the flight is not tracked.
    const Vec3 target = baseQuest->CameraMoveTarget().Position();

    // A second click during the flight would start another task moving the same camera.
    lookAtButton->SetInteractable(false);
    player->SetIsControllEnabled(false);
    // Following has to be off, or it would pull the rig against the tween.
    rig->SetFollowing(false);
    const float flight = FlightTime(Distance(player->Position(), target));
    co_await tween::Move(rig->GetNode(), target, flight).SetEase(moveToTargetCurve);
    co_await Delay(lookTime);

    // There is no tween for the way back: it is left to the camera's following.
    rig->SetFollowing(true);
    player->SetIsControllEnabled(true);
    lookAtButton->SetInteractable(true);
}

REGISTER_COMPONENT(QuestsController);

} // namespace game
