#pragma once

#include "engine/render/Sprite.h"
#include "game/Prelude.h"

namespace engine {
class Button;
class Image;
} // namespace engine

namespace game {

class FadingView;
class IGameFactory;
class ISaveLoadService;

/// The one button on the screen that all pedestals share. It follows the pedestal at which the player stands, and
/// shows whether a press costs a ticket or an advertisement.
class RVResourceStackUI final : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(ISaveLoadService& saveLoadService, IGameFactory& gameFactory);

    void Show();
    void Hide();
    /// Hides it without a fade, after a second of real time.
    Task<> ForceHide();

private:
    void OnFirstFrame() override;
    void SetUp();
    void ShowPrice(int tickets) const;

    Ref<FadingView> content;
    Ref<Button> buyButton;
    Ref<Image> priceIcon;
    Asset<Sprite> rvSprite;
    Asset<Sprite> ticketSprite;

    Ref<Node> uiPosition;
    Callback<> onBuyCallback;

    ISaveLoadService* _saveLoadService = nullptr;
    IGameFactory* _gameFactory = nullptr;
};

} // namespace game
