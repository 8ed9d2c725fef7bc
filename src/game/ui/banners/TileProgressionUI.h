#pragma once

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Text.h"
#include "game/Prelude.h"

namespace game {

/// What a banner says has been unlocked.
class NewLevelText {
public:
    static constexpr std::string_view Folder = "banners";

    void Describe(Fields& fields);

    const std::string& UnlockText() const { return _unlockText; }
    const std::string& SpellText() const { return _spellText; }
    Color SpellColor() const { return _spellColor; }

private:
    std::string _unlockText = "NEW SPELL UNLOCKED";
    std::string _spellText = "new spell name";
    Color _spellColor;
};

/// A panel that fades in at the first sign of progress and stays, and shows unlock banners.
class TileProgressionUI final : public Component {
public:
    void Describe(Fields& fields) override;

    void OnProgressionUpgraded(float value);
    /// An empty asset leaves only the panel's own line.
    void OnUpgradedLevel(const Asset<NewLevelText>& newLevelText);

private:
    // On waking, not in the first frame: that would come after the banner which woke the panel, and hide it.
    void OnWake() override { SetTextsActive(false); }
    Task<> ShowBanner();
    Tween FadeTexts(float from, float to);
    void SetTextsActive(bool value) const;
    std::array<Text*, 3> Texts() const { return {&*_newLevelText, &*_upgradeText, &*_spellText}; }

    Ref<CanvasGroup> _canvasGroup;
    float _showTime = 0.6f;
    Curve _showCurve;
    Ref<Text> _newLevelText;
    Ref<Text> _upgradeText;
    Ref<Text> _spellText;
    float _showHideTime = 1;
    float _waitTime = 3;
};

} // namespace game
