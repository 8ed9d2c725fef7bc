#pragma once

#include "engine/canvas/Image.h"
#include "game/Prelude.h"

namespace game {

class IGameFactory;

/// The bar over the player or an enemy. It always faces the screen.
class HealthBarUI final : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(IGameFactory& gameFactory) { _gameFactory = &gameFactory; }

    /// From 0 to 1.
    void SetValue(float value);
    /// Fills the bar slowly, then hides it.
    void SetFull();

    Event<float> OnValueChange;

private:
    void OnLateFrame() override;

    Ref<Node> healthBar;
    Ref<Image> fillImage;
    bool disableOnFull = true;

    Tween _fill;
    IGameFactory* _gameFactory = nullptr;
};

} // namespace game
