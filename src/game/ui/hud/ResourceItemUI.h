#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "game/Prelude.h"
#include "game/world/animation/ScaleAnimation.h"
#include "game/world/resources/GameResourceType.h"

namespace game {

/// The HUD's counter of one kind. It jumps to the top when its total changes, and only the top three show.
class ResourceItemUI final : public Component {
public:
    void Describe(Fields& fields) override;

    void Initialize(Asset<Sprite> icon, float currentAmount, GameResourceType gameResource);
    /// Hears of every kind, since any change may push this row down.
    void SetResourcesCount(GameResourceType gameResource, float amount);
    void SetTextInfo(int amount);

    Event<ResourceItemUI&> StoredValueChanged;

private:
    Ref<Image> _icon;
    Ref<Text> _resourceCount;
    Ref<ScaleAnimation> _scaleAnimation;
    GameResourceType _gameResourceType = GameResourceType::Book;
};

} // namespace game
