#pragma once

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/widgets/Button.h"
#include "game/Prelude.h"

namespace game {

class IGameFactory;
class ISaveLoadService;
class PlayerBehaviour;

/// A window that fades in over the game and holds the player while it is open.
class PopUpUI : public Component {
public:
    void Describe(Fields& fields) override;
    /// A derived class with a `Construct` of its own calls this one.
    void Construct(IGameFactory& gameFactory, ISaveLoadService& saveLoadService);

    /// One flag, not a count: closing any pop-up that does not overlap clears it.
    static bool IsAnyPopUpShowedStatic() { return Global<Shared>().isAnyShowed; }
    static void SetIsAnyPopUpShowedStatic(bool value) { Global<Shared>().isAnyShowed = value; }
    /// Holds the player for a screen, which need not be a `PopUpUI`, or lets go unless another one still holds.
    static void HoldPlayer(PlayerBehaviour& player, Component& screen, bool holds);

    virtual void Init();
    virtual void Show();
    virtual void Hide();
    virtual void TurnInteractableOn() { group->SetInteractable(true); }
    virtual void TurnInteractableOff() { group->SetInteractable(false); }
    // These two leave the shared flag and the player alone.
    virtual void ShowInstant() { Snap(true); }
    virtual void HideInstant() { Snap(false); }

    /// From the start of a show to the start of a hide.
    bool IsShowed() const { return _isShowed; }
    void ClearOnHiddenListener() { OnHidden.Clear(); }

    // Raised when the fade has ended.
    Event<> OnShowed;
    Event<> OnHidden;

protected:
    void OnWake() override { SetIsAnyPopUpShowedStatic(false); }
    void OnFirstFrame() override;

    Ref<CanvasGroup> group;
    float showTime = 0.75f;
    Ref<Button> exitButton;
    Ref<Button> backGroundButton;
    IGameFactory* GameFactory = nullptr;
    ISaveLoadService* SaveLoadService = nullptr;

private:
    struct Shared {
        bool isAnyShowed = false;
        /// The player is let go when the last of these has closed.
        std::vector<Ref<Component>> holders;
    };

    static void DropHolder(const Component& screen);
    /// Marks the pop-up as open or closed, holds or releases the player, and starts the fade.
    Tween BeginChange(bool isShowed);
    void Snap(bool isShowed);

    /// It may open over others, and leaves the shared flag alone.
    bool showOverlapping = false;
    bool isAutoInit = false;
    bool _isShowed = false;
};

} // namespace game
