/*
 * Runs the pop-up in which a faculty is previewed on the hall and then paid for. Initialize needs
 * the services from Construct, and must come before Show because it fills the tile, the skins and
 * the card callbacks. A preview click repaints the skins and the tile and leaves the save alone,
 * while a reward also writes the faculty to the save and starts the player's animation. The cards'
 * selection and the faculty put back on closing both come from _currentFacultyType.
 */
#include "game/progression/faculties/ChangeFacultyPopUp.h"

#include "game/core/level/IGameFactory.h"
#include "game/core/save/ISaveLoadService.h"
#include "game/player/PlayerBehaviour.h"
#include "game/player/camera/CameraController.h"
#include "game/progression/faculties/FacultySelectionView.h"
#include "game/progression/faculties/FacultySkinSelect.h"
#include "game/progression/faculties/RebuildableFacultyTile.h"
#include "game/services/analytics/IAnalyticsService.h"

namespace game {

namespace {
constexpr float FadeTime = 0.5f;
} // namespace

void ChangeFacultyPopUp::Describe(Fields& fields) {
    fields.Required("facultySelectionViews", facultySelectionViews);
    fields.Required("closeButton", closeButton);
    fields.Required("canvasGroup", canvasGroup);
    fields.Required("noAdsTransform", noAdsTransform);
}

void ChangeFacultyPopUp::Construct(IGameFactory& gameFactory, ISaveLoadService& saveLoadService,
                                   IAnalyticsService& analyticsService) {
    _gameFactory = &gameFactory;
    _saveLoadService = &saveLoadService;
    _analyticsService = &analyticsService;
}

void ChangeFacultyPopUp::Initialize(RebuildableFacultyTile& tile) {
    _rebuildableFacultyTile = tile;
    _currentFacultyType = _saveLoadService->Data().PlayerData.SelectedFaculty.Value();
    // Inactive skins are gathered too, so parts of the hall that are hidden during a change
    // already wear the right material when they appear.
    _facultySkinSelects = Scene::FindAll<FacultySkinSelect>(Search::IncludeInactive);
    for (const Ref<FacultySelectionView>& view : facultySelectionViews) {
        view->Init(*noAdsTransform, *_saveLoadService, *_analyticsService);
        view->OnPreviewClick.Subscribe(*this, [this](FacultyType faculty) { Preview(faculty); });
        view->OnGetReward.Subscribe(*this, [this](FacultyType faculty) { Change(faculty); });
    }
    closeButton->OnClicked.Subscribe(*this, [this] { Hide(); });
}

// The node must be active before this call: Hide leaves it inactive, and nothing here turns it on
// again. Control stays with the pop-up until Hide returns it.
void ChangeFacultyPopUp::Show() {
    _isOpen = true;
    canvasGroup->SetTakesInput(true);
    Fade(1);
    RefreshViews();
    _gameFactory->GameController().PlayerBehaviour().SetIsControllEnabled(false);
}

// Input stops and control returns at once, but the node stays active until the fade completes, or
// the fade could not be seen.
void ChangeFacultyPopUp::Hide() {
    _isOpen = false;
    canvasGroup->SetTakesInput(false);
    _gameFactory->GameController().PlayerBehaviour().SetIsControllEnabled(true);
    StartTask(ReturnCamera());
    Preview(_currentFacultyType);
    Fade(0).OnComplete(*this, [this] { GetNode().SetActive(false); });
}

// Turns the camera to the player at once, and a second time when an animation that was running has
// ended. If none is running, the task finishes without waiting a frame.
Task<> ChangeFacultyPopUp::ReturnCamera() {
    PlayerBehaviour& player = _gameFactory->GameController().PlayerBehaviour();
    CameraController& camera = _gameFactory->GameController().CameraController();
    camera.SetTarget(player.GetNode(), PointOfView::PlayerDefault, false);
    if (!player.OnAnimated) co_return;
    // The show that follows a change is still running, and would leave the camera trailing far behind the player.
    while (player.OnAnimated) co_await NextFrame();
    camera.SetTarget(player.GetNode(), PointOfView::PlayerDefault, false);
}

void ChangeFacultyPopUp::RefreshViews() const {
    // Clearing every card first leaves one selected at most. When the saved faculty is None no
    // card matches, and all stay unselected.
    for (const Ref<FacultySelectionView>& view : facultySelectionViews) view->SetUnselected();
    const auto current = std::ranges::find_if(
        facultySelectionViews, [this](const auto& view) { return view->FacultyType() == _currentFacultyType; });
    if (current != facultySelectionViews.end()) (*current)->SetSelected();
}

void ChangeFacultyPopUp::Preview(FacultyType faculty) const {
    for (const Ref<FacultySkinSelect>& skin : _facultySkinSelects) {
        if (skin) skin->Show(faculty);
    }
    _rebuildableFacultyTile->ChangeFacultyInstantly(faculty);
}

// The new faculty is stored before RefreshViews, which selects by it. Preview is needed even after
// a preview click, because Hide may have put the old faculty back before the payment came through.
void ChangeFacultyPopUp::Change(FacultyType faculty) {
    _currentFacultyType = faculty;
    _saveLoadService->Data().PlayerData.SelectedFaculty.SetValue(faculty);
    Preview(faculty);
    _rebuildableFacultyTile->ChangeFacultyAnimated(faculty);
    RefreshViews();
    // An advertisement may pay after the pop-up was closed, and then nobody else gives the control back.
    const bool returnCamera = !_isOpen;
    _gameFactory->GameController().PlayerBehaviour().PlayLevelUpAnimation(true, returnCamera, true, true);
}

Tween ChangeFacultyPopUp::Fade(float alpha) const {
    // The running fade is ended first, so a Show within half a second of a Hide does not leave two
    // tweens pulling the alpha in opposite directions.
    tween::Kill(*canvasGroup);
    return tween::Fade(*canvasGroup, alpha, FadeTime).SetUnscaled();
}

REGISTER_COMPONENT(ChangeFacultyPopUp);

} // namespace game
