#pragma once

#include "engine/render/Camera.h"
#include "game/Prelude.h"
#include "game/core/foundation/SceneSingleton.h"
#include "game/ui/hud/PopUpText.h"

namespace game {

class IGameFactory;

/// Shows floating texts over points of the world, from two rings of pop-ups that are made with the level.
class MoneyPopUp final : public SceneSingleton<MoneyPopUp> {
public:
    void Describe(Fields& fields) override;
    void Construct(IGameFactory& gameFactory) { _gameFactory = &gameFactory; }

    // Both do nothing until the level is built.
    void ShowPopUp(Vec3 worldPosition, Asset<Sprite> icon, int amount, float scale, float timeScale, bool isGolden);
    void ShowLevelPopUp(Vec3 worldPosition, int level);

    /// Counted from the middle of the canvas.
    Vec2 ConvertWorldPositionToCanvas(Vec3 worldPosition) const;

private:
    /// Pop-ups used in turn; one that is still flying starts again.
    struct Ring {
        PopUpText& Next();

        std::vector<Ref<PopUpText>> popUps;
        std::size_t index = 0;
    };

    void OnFirstFrame() override;
    void Initialize();
    Ring CreatePopUps(const Template& source, int count) const;

    int _popUpsCount = 256;
    int levelPopUpsCount = 256;
    Template _textPopUpTemplate;
    Template _lowLevelPopUps;
    float _popUpScale = 1;
    Ref<RectTransform> _canvas;

    Ring _allPopUps;
    Ring _allLevelPopUps;
    Ref<Camera> _mainCamera;
    IGameFactory* _gameFactory = nullptr;
};

} // namespace game
