#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/widgets/Button.h"
#include "game/Prelude.h"
#include "game/core/foundation/ImprovedBehaviour.h"
#include "game/ui/panels/FadingView.h"
#include "game/world/resources/GameResourceType.h"

namespace game {

class IStartupFactory;

/// What the panels of the exchanger and of the wand upgrader share: while the player stands at a station, one of three
/// views shows its offer, its progress or its claim. A station that counts sets the timer before it reports the visit.
class StationPanel : public ImprovedBehaviour {
public:
    void Describe(Fields& fields) override;

protected:
    /// Connects the panel and its buttons to the `UIController`.
    virtual void Connect() = 0;
    /// Brings the offer's view up to date. False when there is nothing to offer.
    virtual bool FillOffer() = 0;
    virtual bool DoesProgressFollow() const = 0;
    virtual void LogClaimView(std::string_view /*occasion*/) const {}

    void Show(Node& anchor, bool isClaimable);
    /// The player has left.
    void Leave();
    /// Hides every view, and forgets the timer.
    void Hide();
    void OnTimerSet(float time, float fill);
    /// Goes from the offer to the progress, if the station has answered the purchase with a timer.
    void OnBought(float progressDelay);

    bool IsOffering() const { return content->IsShown(); }
    Asset<Sprite> IconOf(GameResourceType type) const;
    /// Calls `action` at every tap, with the sound of a click.
    void OnTap(Button& button, Callback<> action);

    Ref<Button> buyButton;
    Ref<Button> skipButton;
    Ref<Button> claimButton;
    IStartupFactory* _startupFactory = nullptr;

private:
    void OnFirstFrame() final;
    void OnFrame() final;
    void ShowProgress() const;
    float TimeLeft() const;

    Ref<FadingView> content;
    Ref<FadingView> progressContent;
    Ref<FadingView> claimContent;
    Ref<Image> fillImage;
    Ref<Text> timerText;

    /// Empty while the player stands at no station.
    Ref<Node> uiPosition;
    bool timeIsGoing = false;
    /// By the game clock, so that the count stays right while the HUD is hidden.
    double endTime = 0;
    TaskHandle nextView;
};

} // namespace game
