/*
 * Fades in a progress panel and runs unlock banners on it. The panel opens at the first value
 * above a small threshold, or with a banner if none came before, and nothing here closes it. A
 * banner fades three texts in, holds them and fades them out; a new one first stops the old one's
 * task and fade, so two never write the same texts.
 */
#include "game/ui/banners/TileProgressionUI.h"

namespace game {

void NewLevelText::Describe(Fields& fields) {
    fields.Optional("_unlockText", _unlockText);
    fields.Optional("_spellText", _spellText);
    fields.Optional("_spellColor", _spellColor);
}

void TileProgressionUI::Describe(Fields& fields) {
    fields.Required("_canvasGroup", _canvasGroup);
    fields.Optional("_showTime", _showTime);
    fields.Optional("_showCurve", _showCurve);
    fields.Required("_newLevelText", _newLevelText);
    fields.Required("_upgradeText", _upgradeText);
    fields.Required("_spellText", _spellText);
    fields.Optional("_showHideTime", _showHideTime);
    fields.Optional("_waitTime", _waitTime);
}

void TileProgressionUI::OnProgressionUpgraded(float value) {
    constexpr float NoProgress = 0.01f;
    // A panel that is already open is left alone, so later progress does not restart its fade.
    if (value <= NoProgress || GetNode().IsActive()) return;
    GetNode().SetActive(true);
    tween::Fade(*_canvasGroup, 1, _showTime).From(0.0f).SetEase(_showCurve);
}

void TileProgressionUI::OnUpgradedLevel(const Asset<NewLevelText>& newLevelText) {
    // The value 1 is above the threshold, so a closed panel opens here. This must come before
    // ShowBanner, since waking switches the texts off.
    OnProgressionUpgraded(1);
    _upgradeText->SetText(newLevelText ? newLevelText->UnlockText() : "");
    _spellText->SetText(newLevelText ? newLevelText->SpellText() : "");
    if (newLevelText) _spellText->SetColor(newLevelText->SpellColor());
    // A new banner takes the place of one that is showing. It is a task, so that hiding the HUD leaves none stuck.
    StopTasks();
    tween::Kill(*this);
    StartTask(ShowBanner());
}

Task<> TileProgressionUI::ShowBanner() {
    SetTextsActive(true);
    // With the default times a banner takes 5 seconds: 1 to fade in, 3 to hold, 1 to fade out.
    co_await FadeTexts(0, 1);
    co_await Delay(_waitTime);
    co_await FadeTexts(1, 0);
    SetTextsActive(false);
}

Tween TileProgressionUI::FadeTexts(float from, float to) {
    const auto setAlpha = [this](float t) {
        // The tween runs linearly and the curve is applied here, so fading out retraces the same
        // curve backwards: halfway through either fade the alpha is the curve's value at 0.5.
        for (Text* text : Texts()) text->SetAlpha(_showCurve.Evaluate(t));
    };
    return tween::Value(*this, from, to, _showHideTime, setAlpha).From(from).SetEase(Ease::Linear);
}

void TileProgressionUI::SetTextsActive(bool value) const {
    for (const Text* text : Texts()) text->GetNode().SetActive(value);
}

REGISTER_ASSET(NewLevelText);
REGISTER_COMPONENT(TileProgressionUI);

} // namespace game
