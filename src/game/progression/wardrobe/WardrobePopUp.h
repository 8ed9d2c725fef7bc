#pragma once

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/widgets/Button.h"
#include "game/Prelude.h"
#include "game/progression/wardrobe/SnappingScrollRect.h"
#include "game/progression/wardrobe/WardrobeSkinView.h"

namespace game {

class IGameFactory;
class ISaveLoadService;

/// One entry of the wardrobe's catalogue.
struct WardrobeSkinModel {
    void Describe(Fields& fields);

    PlayerSkinType playerSkinType = PlayerSkinType::Boy;
    Asset<Sprite> skinIcon;
    Asset<Sprite> titleIcon;
};

/// A carousel of all skins, the unlocked ones first, and a button that puts the chosen one on.
class WardrobePopUp final : public Component {
public:
    void Describe(Fields& fields) override;

    void Initialize(IGameFactory& gameFactory, ISaveLoadService& saveLoadService);
    /// Opens on the skin that the player wears.
    void Show();
    void Hide();
    bool IsShowed() const { return _isShowed; }
    SnappingScrollRect& Carousel() const { return *snappingScrollRect; }
    const Template& SkinViewTemplate() const { return wardrobeSkinViewTemplate; }
    std::size_t SkinCount() const { return wardrobeSkinModels.size(); }

private:
    void Sort();
    void SelectSavedSkin();
    void Select(WardrobeSkinView& view);
    void OnSnapped(int itemIndex);
    void OnStartDrag();
    void WearSelected();

    Ref<SnappingScrollRect> snappingScrollRect;
    Template wardrobeSkinViewTemplate;
    Ref<CanvasGroup> canvasGroup;
    Ref<Button> hideButton;
    Ref<Button> selectButton;
    std::vector<WardrobeSkinModel> wardrobeSkinModels;

    bool _isShowed = false;
    /// In display order.
    std::vector<Ref<WardrobeSkinView>> _wardrobeSkinViews;
    Ref<WardrobeSkinView> _selectedView;
    IGameFactory* _gameFactory = nullptr;
    ISaveLoadService* _saveLoadService = nullptr;
};

} // namespace game
