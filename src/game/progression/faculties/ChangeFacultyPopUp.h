/*
 * Declares the pop-up with its two entry points, Show and Hide, and the faculty state that they
 * share with the card callbacks.
 */
#pragma once

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/widgets/Button.h"
#include "game/Prelude.h"
#include "game/progression/faculties/FacultyType.h"

namespace game {

class FacultySelectionView;
class FacultySkinSelect;
class IAnalyticsService;
class IGameFactory;
class ISaveLoadService;
class RebuildableFacultyTile;

/// Lets the player try the other faculties on the hall, and change to one. Closing it undoes a preview.
class ChangeFacultyPopUp final : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(IGameFactory& gameFactory, ISaveLoadService& saveLoadService, IAnalyticsService& analyticsService);

    // Call after Construct and before Show. The tile is kept for as long as the pop-up previews
    // and changes faculties.
    void Initialize(RebuildableFacultyTile& tile);
    void Show();
    void Hide();

    // Turns false as Hide begins, not when its fade ends, so the stand can offer its button again
    // while the pop-up is still fading.
    bool IsOpen() const { return _isOpen; }

    std::size_t ViewCount() const { return facultySelectionViews.size(); }

private:
    void RefreshViews() const;
    void Preview(FacultyType faculty) const;
    void Change(FacultyType faculty);
    Tween Fade(float alpha) const;
    Task<> ReturnCamera();

    std::vector<Ref<FacultySelectionView>> facultySelectionViews;
    Ref<Button> closeButton;
    Ref<CanvasGroup> canvasGroup;
    Ref<Node> noAdsTransform;

    bool _isOpen = false;
    // The faculty that closing goes back to. Initialize reads it from the save and Change replaces
    // it, but a preview leaves it as it was.
    FacultyType _currentFacultyType = FacultyType::None;
    std::vector<Ref<FacultySkinSelect>> _facultySkinSelects;
    Ref<RebuildableFacultyTile> _rebuildableFacultyTile;

    IGameFactory* _gameFactory = nullptr;
    ISaveLoadService* _saveLoadService = nullptr;
    IAnalyticsService* _analyticsService = nullptr;
};

} // namespace game
