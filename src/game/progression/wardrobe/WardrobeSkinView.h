#pragma once

#include "engine/canvas/Image.h"
#include "game/Prelude.h"
#include "game/player/skins/PlayerSkinType.h"

namespace game {

/// One skin in the wardrobe's carousel.
class WardrobeSkinView final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(game::PlayerSkinType playerSkinType, Asset<Sprite> skinSprite, Asset<Sprite> titleSprite);
    void SetUnlocked();
    void SetLocked();
    /// An unlocked skin lights up; a locked one stays dark and shows its title.
    void SetSelected();
    void SetUnselected();
    /// Also moves the cell to that place among the carousel's children.
    void SetSiblingIndex(int index);

    game::PlayerSkinType PlayerSkinType() const { return _playerSkinType; }
    bool IsUnlocked() const { return _isUnlocked; }
    int SiblingIndex() const { return _siblingIndex; }

private:
    void ScaleIcon(Vec3 scale) const;
    void HideTitle() const;

    Color unselectedColor;
    Ref<Image> skinIconImage;
    Ref<Image> titleImage;
    Ref<Node> selectedEffect;
    Ref<Node> lockIcon;
    Color _selectedColor{1, 1, 1, 1};
    Vec3 _selectedScale{1.2f};

    Vec3 _defaultScale{1};
    game::PlayerSkinType _playerSkinType = game::PlayerSkinType::Boy;
    bool _isUnlocked = false;
    int _siblingIndex = 0;
};

} // namespace game
