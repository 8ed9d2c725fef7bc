#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "game/Prelude.h"

namespace game {

/// A pooled text that floats up the screen and fades: an amount with its icon, or the wand level that a source needs.
class PopUpText final : public Component {
public:
    void Describe(Fields& fields) override;

    void Initialize(float scale);
    /// `position` counts from the middle of the canvas.
    void Show(Vec2 position, Asset<Sprite> sprite, int amount, float scale, float timeScale, bool isGolden);
    void ShowLowLevel(Vec2 position, float scale, float timeScale, int level);
    void UpdatePosition();

private:
    void OnFrame() override;
    void Launch(Vec2 position, float scale, float timeScale);
    void SetAlpha(float alpha);

    Color rvColor;
    Ref<Text> _text;
    Ref<Image> _icon;
    Vec2 _targetOffset{0, 20};
    float _animationTime = 1;
    Curve _positionCurve;
    Curve _alphaCurve;
    /// "{0}" stands for the amount.
    std::string _format = "{0}";

    Ref<RectTransform> _rectTransform;
    Color _color;
    Vec2 _startPosition;
    float _passedT = 0;
    float _timeScale = 1;
    bool _isGolden = false;
};

} // namespace game
