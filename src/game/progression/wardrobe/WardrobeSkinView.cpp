/*
 * Draws one cell of the carousel: icon, lock, effect and title. Init fills it, SetUnlocked or
 * SetLocked records whether it can be worn, and SetSelected or SetUnselected paints it
 * accordingly. A change of lock state toggles only the lock icon, so the colours and the effect
 * follow at the next selection.
 */
#include "game/progression/wardrobe/WardrobeSkinView.h"

#include "game/progression/wardrobe/WardrobeMotions.h"

namespace game {

namespace {

constexpr float ScaleTime = 0.75f;
constexpr float ColorTime = 0.5f;

void ChangeColor(Image& image, Color color) {
    // Ends the tint under way, so that a fast change of selection does not leave two tweens
    // writing one colour.
    tween::Kill(image);
    tween::Tint(image, color, ColorTime);
}

} // namespace

void WardrobeSkinView::Describe(Fields& fields) {
    fields.Required("unselectedColor", unselectedColor);
    fields.Required("skinIconImage", skinIconImage);
    fields.Required("titleImage", titleImage);
    fields.Required("selectedEffect", selectedEffect);
    fields.Required("lockIcon", lockIcon);
    fields.Optional("_selectedColor", _selectedColor);
    fields.Optional("_selectedScale", _selectedScale);
}

void WardrobeSkinView::Init(game::PlayerSkinType playerSkinType, Asset<Sprite> skinSprite, Asset<Sprite> titleSprite) {
    _playerSkinType = playerSkinType;
    skinIconImage->SetSprite(std::move(skinSprite));
    titleImage->SetSprite(std::move(titleSprite));
    selectedEffect->SetActive(false);
    HideTitle();
    _defaultScale = GetNode().LocalScale();
    WardrobeMotions::Rattle(*lockIcon);
}

void WardrobeSkinView::SetUnlocked() {
    _isUnlocked = true;
    lockIcon->SetActive(false);
}

void WardrobeSkinView::SetLocked() {
    _isUnlocked = false;
    lockIcon->SetActive(true);
}

void WardrobeSkinView::SetSelected() {
    ScaleIcon(_selectedScale);
    selectedEffect->SetActive(_isUnlocked);
    // A locked cell grows like any other when selected, but keeps the unselected colour and gets
    // no effect.
    ChangeColor(*skinIconImage, _isUnlocked ? _selectedColor : unselectedColor);
    // These two leave before the title is touched, so theirs stays hidden even while they are
    // locked.
    if (_playerSkinType == game::PlayerSkinType::Boy || _playerSkinType == game::PlayerSkinType::Girl) return;
    // A locked skin's title fades in over 0.5 seconds from the clear colour that HideTitle left.
    _isUnlocked ? HideTitle() : ChangeColor(*titleImage, _selectedColor);
}

void WardrobeSkinView::SetUnselected() {
    selectedEffect->SetActive(false);
    ScaleIcon(_defaultScale);
    ChangeColor(*skinIconImage, unselectedColor);
    HideTitle();
}

void WardrobeSkinView::SetSiblingIndex(int index) {
    // Kept here as well, so the pop-up can match a cell to a snapped item through SiblingIndex.
    _siblingIndex = index;
    GetNode().SetSiblingIndex(index);
}

void WardrobeSkinView::ScaleIcon(Vec3 scale) const {
    tween::Kill(skinIconImage->GetNode());
    tween::Scale(skinIconImage->GetNode(), scale, ScaleTime);
}

void WardrobeSkinView::HideTitle() const {
    // A tint still running would paint the title back in after the clear colour is set. The title
    // vanishes at once, without a fade.
    tween::Kill(*titleImage);
    titleImage->SetColor({0, 0, 0, 0});
}

REGISTER_COMPONENT(WardrobeSkinView);

} // namespace game
