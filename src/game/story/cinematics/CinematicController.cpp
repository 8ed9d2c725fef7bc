/*
 * Provides the steps and values that a level's cinematic graph calls by name, and starts that
 * graph once the level is initialized. The steps work on the player, camera, interface, tiles and
 * save data, which are reached through the game factory and the save service given to Construct.
 * Both must be set before the first frame. Most steps act at once and return true; HideTileObjects
 * also leaves a timer running.
 */
#include "game/story/cinematics/CinematicController.h"

#include "engine/graph/GraphOwner.h"
#include "game/core/foundation/JoystickSystem.h"
#include "game/core/foundation/MenuUI.h"
#include "game/core/level/IGameFactory.h"
#include "game/core/save/ISaveLoadService.h"
#include "game/player/PlayerBehaviour.h"
#include "game/story/bubbles/ChatBubbleController.h"
#include "game/world/entities/HubLevelLoader.h"
#include "game/world/resources/PlayerResourcesHolder.h"
#include "game/world/tiles/TileBehaviour.h"

namespace game {

namespace {
constexpr float HiddenObjectsTime = 10;
}

void CinematicController::Describe(Fields& fields) {
    fields.Optional("_playerChatBubble", _playerChatBubble);
    fields.Optional("hubLevelLoader", hubLevelLoader);
    // StartCinematic requires this component, so its absence is reported here, before the scene is
    // due to run.
    fields.Check(GetComponent<GraphOwner>(), "a cinematic needs a GraphOwner on its node");
}

// The strings are the names by which graph nodes find these members. A method can be renamed
// freely in C++, but changing its string breaks the graphs that use it.
void CinematicController::DescribeGraph(GraphBindings& graph) {
    graph.Value("IsInitialize", *this, &CinematicController::IsInitialize);
    graph.Value("LastCompletedLevel", *this, &CinematicController::LastCompletedLevel);
    graph.Value("IsCinematicOnLevelComplete", *this, &CinematicController::IsCinematicOnLevelComplete);

    graph.Operation("HideUI", *this, &CinematicController::HideUI);
    graph.Operation("ShowUI", *this, &CinematicController::ShowUI);
    graph.Operation("SetQuestLevel", *this, &CinematicController::SetQuestLevel);
    graph.Operation("LookAtPlayer", *this, &CinematicController::LookAtPlayer);
    graph.Operation("PlayerLevelupAnimation", *this, &CinematicController::PlayerLevelupAnimation);
    graph.Operation("SayPlayerChatBubble", *this, &CinematicController::SayPlayerChatBubble);
    graph.Operation("OpenTile", *this, &CinematicController::OpenTile);
    graph.Operation("HideVFX", *this, &CinematicController::HideVFX);
    graph.Operation("HideTileObjects", *this, &CinematicController::HideTileObjects);
    graph.Operation("ResetCameraPosition", *this, &CinematicController::ResetCameraPosition);
    graph.Operation("LookAt", *this, &CinematicController::LookAt);
    graph.Operation("PlayerMovementOff", *this, &CinematicController::PlayerMovementOff);
    graph.Operation("PlayerMovementOn", *this, &CinematicController::PlayerMovementOn);
    graph.Operation("RebuildFacultyTile", *this, &CinematicController::RebuildFacultyTile);
    graph.Operation("SpendResource", *this, &CinematicController::SpendResource);
    graph.Operation("CompleteCinematic", *this, &CinematicController::CompleteCinematic);
    graph.Operation("SetLevelCinematicComplete", *this, &CinematicController::SetLevelCinematicComplete);
}

void CinematicController::OnFirstFrame() {
    // Starting the graph directly could run its first steps before the player and camera exist.
    _gameFactory->WhenInitialized(*this, &CinematicController::StartCinematic);
}

void CinematicController::StartCinematic() {
    // Set before the graph starts, so that even its first nodes read IsInitialize as true.
    _isInitialize = true;
    RequireComponent<GraphOwner>().StartGraph();
}

LevelType CinematicController::LastCompletedLevel() const {
    return _saveLoadService->Data().QuestsData.LastCompleteLevel.Value();
}

// Looks up the current level in the saved list that SetLevelCinematicComplete fills, so the answer
// outlasts the session.
bool CinematicController::IsCinematicOnLevelComplete() const {
    return _saveLoadService->Data().QuestsData.CinematicOnLevelAreComplete.Contains(
        _gameFactory->GameController().CurrentLevel());
}

// Does nothing in a scene that has no menu; ShowUI does the same, so the pair can be used
// anywhere.
void CinematicController::HideUI() {
    if (MenuUI::HasInstance()) MenuUI::Instance()->UIHolder().SetActive(false);
}

void CinematicController::ShowUI() {
    if (MenuUI::HasInstance()) MenuUI::Instance()->UIHolder().SetActive(true);
}

void CinematicController::SetQuestLevel(LevelType levelType) {
    // The portal is an optional field, so a graph that calls this without one gets a logged error
    // naming the level, and goes on.
    if (!hubLevelLoader) {
        Log::Error("{}: no hubLevelLoader to lead to {}", GetNode().Name(), EnumName(levelType));
        return;
    }
    hubLevelLoader->SetTargetLevel(levelType);
}

bool CinematicController::LookAtPlayer() {
    CameraRig().SetTarget(Player().GetNode(), PointOfView::LookOnTarget, false);
    return true;
}

bool CinematicController::PlayerLevelupAnimation(bool rotateToCamera, bool returnCameraBack) {
    Player().PlayLevelUpAnimation(rotateToCamera, returnCameraBack, false, true);
    return true;
}

// Returns as soon as the bubble has been told to speak; it does not wait for the typing to end.
bool CinematicController::SayPlayerChatBubble(std::string_view text, float textSize) {
    PlayerBubble().SayTextFromCinematic(text, textSize);
    return true;
}

bool CinematicController::OpenTile(TileBehaviour& tile) {
    tile.Open(false);
    return true;
}

bool CinematicController::HideVFX(ParticleEffect& effect) {
    effect.Stop();
    return true;
}

bool CinematicController::HideTileObjects(const std::vector<Ref<Node>>& objects) {
    for (const Ref<Node>& object : objects) {
        // Entries in the list may be empty and are skipped.
        if (object) object->SetActive(false);
    }
    // The list is copied into the routine, which therefore does not depend on the caller's vector
    // during the wait.
    StartTask(ShowAgainLater(objects));
    return true;
}

Task<> CinematicController::ShowAgainLater(std::vector<Ref<Node>> objects) {
    co_await Delay(HiddenObjectsTime);
    for (const Ref<Node>& object : objects) {
        // Checked anew, since an object may have been destroyed in the meantime. Those left are
        // all switched on, including any that were already inactive before the hiding.
        if (object) object->SetActive(true);
    }
}

bool CinematicController::ResetCameraPosition() {
    CameraRig().SetTarget(Player().GetNode(), PointOfView::PlayerDefault, true);
    return true;
}

bool CinematicController::LookAt(Node& target, PointOfView pointOfView) {
    CameraRig().SetTarget(target, pointOfView, false);
    return true;
}

// Takes away control and the interface together. PlayerMovementOn undoes both, so a graph that
// calls this has to reach that step before play can go on.
bool CinematicController::PlayerMovementOff() {
    Player().SetIsControllEnabled(false);
    HideUI();
    return true;
}

bool CinematicController::PlayerMovementOn() {
    // Clears the stick before control returns; otherwise a push left over from before the scene
    // could set the player walking.
    if (JoystickSystem::HasInstance()) JoystickSystem::Instance()->MainJoystick().Reset();
    ShowUI();
    Player().SetIsControllEnabled(true);
    return true;
}

bool CinematicController::SpendResource(GameResourceType type, int count) {
    PlayerResourcesHolder::Instance()->TrySpend(type, count);
    return true;
}

// Only tells the listeners that the scene is over. Recording it in the save is a separate step,
// SetLevelCinematicComplete.
bool CinematicController::CompleteCinematic() {
    OnComplete.Raise();
    return true;
}

void CinematicController::SetLevelCinematicComplete() {
    auto& completed = _saveLoadService->Data().QuestsData.CinematicOnLevelAreComplete;
    const LevelType level = _gameFactory->GameController().CurrentLevel();
    // Keeps each level in the list once. The save below is forced either way.
    if (!completed.Contains(level)) completed.Add(level);
    _saveLoadService->ForceSave();
}

PlayerBehaviour& CinematicController::Player() const {
    return _gameFactory->GameController().PlayerBehaviour();
}

// A bubble set on this cinematic takes precedence over the player's own.
ChatBubbleController& CinematicController::PlayerBubble() const {
    return _playerChatBubble ? *_playerChatBubble : Player().ChatBubbleController();
}

CameraController& CinematicController::CameraRig() const {
    return _gameFactory->GameController().CameraController();
}

REGISTER_COMPONENT(CinematicController);

} // namespace game
