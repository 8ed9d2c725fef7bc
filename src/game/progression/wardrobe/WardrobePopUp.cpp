/*
 * Fills a carousel with a cell for each catalogue entry and puts the chosen skin on the player.
 * Initialize builds and sorts the cells and wires the events; Show opens on the worn skin and
 * turns snapping on. A drag then dims the selection, a snap selects the cell in the middle, and
 * the select button wears it and closes the pop-up. The views' order, their sibling indices and
 * the carousel's children must agree, which Sort sees to.
 */
#include "game/progression/wardrobe/WardrobePopUp.h"

#include "game/core/level/IGameFactory.h"
#include "game/core/save/ISaveLoadService.h"
#include "game/player/PlayerBehaviour.h"
#include "game/player/skins/PlayerSkinBehaviour.h"
#include "game/progression/wardrobe/WardrobeMotions.h"

namespace game {

namespace {
/// The carousel's child that is in the middle at item index 0.
constexpr int CenterChild = 5;
/// A decoy comes before the skins.
constexpr int FirstSkinChild = 1;
} // namespace

void WardrobeSkinModel::Describe(Fields& fields) {
    fields.Required("playerSkinType", playerSkinType);
    fields.Required("skinIcon", skinIcon);
    fields.Optional("titleIcon", titleIcon);
}

void WardrobePopUp::Describe(Fields& fields) {
    fields.Required("snappingScrollRect", snappingScrollRect);
    fields.Required("wardrobeSkinViewTemplate", wardrobeSkinViewTemplate);
    fields.Required("canvasGroup", canvasGroup);
    fields.Required("hideButton", hideButton);
    fields.Required("selectButton", selectButton);
    fields.Required("wardrobeSkinModels", wardrobeSkinModels);
    fields.Check(!wardrobeSkinModels.empty(), "the catalogue must list a skin");
}

void WardrobePopUp::Initialize(IGameFactory& gameFactory, ISaveLoadService& saveLoadService) {
    _gameFactory = &gameFactory;
    _saveLoadService = &saveLoadService;
    // Comes first, because the content's transform is not set until the carousel is initialized.
    snappingScrollRect->Initialize();
    Node& content = snappingScrollRect->ContentRectTransform().GetNode();
    for (const WardrobeSkinModel& model : wardrobeSkinModels) {
        auto& view = wardrobeSkinViewTemplate.Instantiate<WardrobeSkinView>(&content);
        view.Init(model.playerSkinType, model.skinIcon, model.titleIcon);
        _wardrobeSkinViews.emplace_back(view);
    }
    // Sets the lock states and sibling indices that Show relies on. Later it runs again whenever
    // the set of opened skins changes.
    Sort();

    hideButton->OnClicked.Subscribe(*this, &WardrobePopUp::Hide);
    selectButton->OnClicked.Subscribe(*this, &WardrobePopUp::WearSelected);
    snappingScrollRect->OnSnapped.Subscribe(*this, &WardrobePopUp::OnSnapped);
    snappingScrollRect->OnStartDrag.Subscribe(*this, &WardrobePopUp::OnStartDrag);
    saveLoadService.Data().PlayerData.OpenedSkins.OnCollectionChanged.Subscribe(*this, &WardrobePopUp::Sort);
    WardrobeMotions::Rattle(selectButton->GetNode());
}

void WardrobePopUp::Show() {
    GetNode().SetActive(true);
    // A call while already open stops here, so it does not scroll the carousel away from where the
    // player left it.
    if (std::exchange(_isShowed, true)) return;
    WardrobeMotions::Fade(*canvasGroup, true);
    SelectSavedSkin();
}

void WardrobePopUp::Hide() {
    _isShowed = false;
    WardrobeMotions::Fade(*canvasGroup, false);
    // Without this the carousel could still come to rest after closing, and OnSnapped would change
    // the selection.
    snappingScrollRect->ChangeSnappingState(false);
}

void WardrobePopUp::Sort() {
    const auto& opened = _saveLoadService->Data().PlayerData.OpenedSkins;
    // The lock states must be set before the sort, since its key reads them.
    for (const Ref<WardrobeSkinView>& view : _wardrobeSkinViews)
        opened.Contains(view->PlayerSkinType()) ? view->SetUnlocked() : view->SetLocked();

    std::ranges::sort(_wardrobeSkinViews, {}, [this](const Ref<WardrobeSkinView>& view) {
        const auto model =
            std::ranges::find(wardrobeSkinModels, view->PlayerSkinType(), &WardrobeSkinModel::playerSkinType);
        // False sorts before true, so unlocked skins lead, and the catalogue's order decides
        // within each group. From A, B, C with only C opened, the keys (true, 0), (true, 1),
        // (false, 2) give C, A, B.
        return std::pair(!view->IsUnlocked(), model - wardrobeSkinModels.begin());
    });
    // Three skins get the indices 1, 2 and 3, which leaves child 0 to the decoy.
    int child = FirstSkinChild;
    for (const Ref<WardrobeSkinView>& view : _wardrobeSkinViews) view->SetSiblingIndex(child++);
}

void WardrobePopUp::SelectSavedSkin() {
    const PlayerSkinType worn = _saveLoadService->Data().PlayerData.CurrentSkinType.Value();
    const auto view =
        std::ranges::find_if(_wardrobeSkinViews, [worn](const auto& cell) { return cell->PlayerSkinType() == worn; });
    // A worn skin with no cell falls back to the first one shown. There is a first, as Describe
    // demands a catalogue that is not empty.
    Select(view != _wardrobeSkinViews.end() ? **view : *_wardrobeSkinViews.front());
    // Stays hidden until the scroll below ends in a snap, when OnSnapped decides whether the skin
    // can be worn.
    selectButton->GetNode().SetActive(false);
    snappingScrollRect->ScrollByChildrenIndex(_selectedView->SiblingIndex());
    snappingScrollRect->ChangeSnappingState(true);
}

void WardrobePopUp::Select(WardrobeSkinView& view) {
    _selectedView = view;
    for (const Ref<WardrobeSkinView>& cell : _wardrobeSkinViews)
        cell == &view ? cell->SetSelected() : cell->SetUnselected();
}

void WardrobePopUp::OnSnapped(int itemIndex) {
    for (const Ref<WardrobeSkinView>& view : _wardrobeSkinViews) {
        // Item 0 is child 5 and item -2 is child 3. At item -5 the decoy, child 0, is in the
        // middle: no view matches, so the selection and the button stay as they are.
        if (view->SiblingIndex() != itemIndex + CenterChild) continue;
        Select(*view);
        selectButton->GetNode().SetActive(view->IsUnlocked());
    }
}

void WardrobePopUp::OnStartDrag() {
    selectButton->GetNode().SetActive(false);
    // Only the look changes; the reference is kept until the next snap selects a cell.
    if (_selectedView) _selectedView->SetUnselected();
}

// OnSnapped activates the button only over an unlocked cell, so no lock test is made here.
void WardrobePopUp::WearSelected() {
    if (!_selectedView) return;
    _gameFactory->GameController().PlayerBehaviour().PlayerSkinBehaviour().SetSkin(_selectedView->PlayerSkinType());
    Hide();
}

REGISTER_COMPONENT(WardrobePopUp);

} // namespace game
