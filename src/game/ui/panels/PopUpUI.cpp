/*
 * Runs windows through one change step that holds or frees the player, flips the open state and
 * starts the fade; input on opening and the closing events wait for its end. Construct has to run
 * before the first Show or Hide, since that step uses the factory.
 */
#include "game/ui/panels/PopUpUI.h"

#include "game/core/level/IGameFactory.h"
#include "game/player/PlayerBehaviour.h"

namespace game {

void PopUpUI::Describe(Fields& fields) {
    fields.Optional("showOverlapping", showOverlapping);
    fields.Required("group", group);
    fields.Optional("showTime", showTime);
    fields.Optional("exitButton", exitButton);
    fields.Optional("backGroundButton", backGroundButton);
    fields.Optional("isAutoInit", isAutoInit);
}

void PopUpUI::Construct(IGameFactory& gameFactory, ISaveLoadService& saveLoadService) {
    GameFactory = &gameFactory;
    SaveLoadService = &saveLoadService;
}

void PopUpUI::HoldPlayer(PlayerBehaviour& player, Component& screen, bool holds) {
    // Removing the screen first keeps it from being listed twice. With two screens open, closing
    // one leaves one holder, so the player stays held.
    DropHolder(screen);
    if (holds) Global<Shared>().holders.emplace_back(screen);
    player.LevelUp(!Global<Shared>().holders.empty());
}

void PopUpUI::DropHolder(const Component& screen) {
    // Expired references go too, so a destroyed screen can't keep the player held.
    std::erase_if(Global<Shared>().holders,
                  [&](const Ref<Component>& holder) { return !holder || holder.Get() == &screen; });
}

void PopUpUI::Init() {
    HideInstant();
    group->SetAlpha(1);
    if (exitButton) exitButton->OnClicked.Subscribe(*this, &PopUpUI::Hide);
}

void PopUpUI::Show() {
    if (_isShowed) return;
    BeginChange(true).OnComplete(*this, [this] {
        group->SetInteractable(true);
        OnShowed.Raise();
    });
    group->GetNode().SetActive(true);
    // Waking, which may have happened only now, clears the flag.
    if (!showOverlapping) SetIsAnyPopUpShowedStatic(true);
}

void PopUpUI::Hide() {
    if (!showOverlapping) SetIsAnyPopUpShowedStatic(false);
    group->SetInteractable(false);
    BeginChange(false).OnComplete(*this, [this] {
        group->GetNode().SetActive(false);
        OnHidden.Raise();
    });
}

void PopUpUI::OnFirstFrame() {
    if (isAutoInit) Init();
}

Tween PopUpUI::BeginChange(bool isShowed) {
    HoldPlayer(GameFactory->GameController().PlayerBehaviour(), *this, isShowed);
    _isShowed = isShowed;
    // Cancels the earlier fade with its completion, so a window reopened while closing isn't
    // deactivated. The new fade has no set start and continues from the current alpha.
    tween::Kill(*group);
    return tween::Fade(*group, isShowed ? 1 : 0, showTime);
}

void PopUpUI::Snap(bool isShowed) {
    // Only the list changes here; the player is told at the next HoldPlayer call.
    if (!isShowed) DropHolder(*this);
    _isShowed = isShowed;
    tween::Kill(*group);
    group->SetInteractable(isShowed);
    group->SetAlpha(isShowed ? 1 : 0);
    group->GetNode().SetActive(isShowed);
}

REGISTER_COMPONENT(PopUpUI);

} // namespace game
