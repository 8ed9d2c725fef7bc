/*
 * Both kinds of showing set the text and then go through Launch, which rewinds the clock, places
 * the node and switches it on. From there OnFrame moves and fades it by the two curves and
 * switches the node off at the end, which leaves it ready for the next Launch. Initialize has to
 * run before the first showing, since Launch needs the rect that it finds.
 */
#include "game/ui/hud/PopUpText.h"

namespace game {

namespace {
constexpr std::string_view AmountMark = "{0}";
}

void PopUpText::Describe(Fields& fields) {
    fields.Optional("rvColor", rvColor);
    fields.Required("_text", _text);
    fields.Required("_icon", _icon);
    fields.Optional("_targetOffset", _targetOffset);
    fields.Optional("_animationTime", _animationTime);
    fields.Optional("_positionCurve", _positionCurve);
    fields.Optional("_alphaCurve", _alphaCurve);
    fields.Optional("_format", _format);
    fields.Check(_animationTime > 0, "_animationTime must be above 0");
    fields.Check(_format.find(AmountMark) != std::string::npos, "_format needs a {0}");
}

void PopUpText::Initialize(float scale) {
    _rectTransform = RequireComponent<RectTransform>();
    // The icon is tinted with this colour too, whether the amount is golden or not.
    _color = _text->GetColor().WithAlpha(1);
    GetNode().SetLocalScale(scale);
}

void PopUpText::Show(Vec2 position, Asset<Sprite> sprite, int amount, float scale, float timeScale, bool isGolden) {
    _isGolden = isGolden;
    const std::string_view format = _format;
    const std::size_t mark = format.find(AmountMark);
    // With the format "+{0}" and 5, the parts are "+", 5 and nothing. Only the first mark is
    // replaced.
    _text->Format("{}{}{}", format.substr(0, mark), amount, format.substr(mark + AmountMark.size()));
    _icon->SetSprite(std::move(sprite));
    Launch(position, scale, timeScale);
}

void PopUpText::ShowLowLevel(Vec2 position, float scale, float timeScale, int level) {
    _text->Format("you need level {}", level);
    Launch(position, scale, timeScale);
}

void PopUpText::UpdatePosition() {
    _rectTransform->SetAnchoredPosition(
        Lerp(_startPosition, _startPosition + _targetOffset, _positionCurve.Evaluate(_passedT)));
}

void PopUpText::OnFrame() {
    // A share of the whole flight: with _animationTime 2 and a time scale of 4, it ends after half
    // a second.
    _passedT += Time::Delta() / _animationTime * _timeScale;
    UpdatePosition();
    SetAlpha(_alphaCurve.Evaluate(_passedT));
    if (_passedT >= 1) GetNode().SetActive(false);
}

void PopUpText::Launch(Vec2 position, float scale, float timeScale) {
    _startPosition = position;
    _timeScale = timeScale;
    _passedT = 0;
    _rectTransform->SetAnchoredPosition(position);
    GetNode().SetLocalScale(scale);
    // Set before the node is switched on, so that the faded alpha of the last flight does not
    // show.
    SetAlpha(_alphaCurve.Evaluate(0));
    GetNode().SetActive(true);
}

void PopUpText::SetAlpha(float alpha) {
    _text->SetColor((_isGolden ? rvColor : _color).WithAlpha(alpha));
    _icon->SetColor(_color.WithAlpha(alpha));
}

REGISTER_COMPONENT(PopUpText);

} // namespace game
