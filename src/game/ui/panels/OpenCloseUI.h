#pragma once

#include "game/Prelude.h"
#include "game/ui/panels/PopUpUI.h"

namespace game {

/// A pop-up with a button on the HUD that opens it, and that shrinks away meanwhile.
class OpenCloseUI : public PopUpUI {
public:
    void Describe(Fields& fields) override;

    void Init() override;
    virtual bool CanShowButton() const = 0;
    virtual void ShowHide();

    void TurnButton(bool on) { on ? ShowButton(false) : HideButton(); }
    void ShowButton(bool isForced);
    void HideButton() { ScaleButton(0); }

protected:
    bool isAlwaysAvailable = false;
    Ref<Button> showHideButton;
    float scaleButtonDuration = 0.3f;
    /// A pointing hint.
    Ref<Node> finger;

private:
    void ScaleButton(float scale) const;
};

} // namespace game
