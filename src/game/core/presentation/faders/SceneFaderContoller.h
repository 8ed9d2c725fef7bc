#pragma once

#include "engine/canvas/CanvasGroup.h"
#include "game/core/presentation/faders/BaseSceneFaderAnimation.h"

namespace game {

/// Drives a fader, and keeps touches from the scene while that covers it. The scene starts covered. Without a fader or
/// a group on its node, it does nothing.
class SceneFaderContoller final : public Component {
public:
    void Describe(Fields& fields) override;

    void Show();
    void ShowSameLevel() { Show(); }
    void Hide();
    void ShowImmediately();
    void HideImmediately();

    void GameC_OnLevelStartLoading() { Show(); }
    void GameC_OnLevelLoaded(int /*levelNumber*/) { Hide(); }

private:
    void OnWake() override;
    void OnFirstFrame() override { ShowImmediately(); }
    bool IsUsable() const { return fader && canvasGroup; }

    Ref<BaseSceneFaderAnimation> iosFader;
    Ref<BaseSceneFaderAnimation> androidFader;

    Ref<BaseSceneFaderAnimation> fader;
    Ref<CanvasGroup> canvasGroup;
};

} // namespace game
