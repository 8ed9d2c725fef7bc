#pragma once

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/widgets/Button.h"
#include "game/progression/challenge/ChallengeBarProgressElementView.h"

namespace game {

class ISaveLoadService;

/// Tells, when an active period has run out, how many of its rewards were collected. The game waits meanwhile.
class ChallengeBarEndPopUp final : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(ISaveLoadService& saveLoadService) { _saveLoadService = &saveLoadService; }

    void Init();

private:
    void OnDestroyed() override;
    void Close();

    ISaveLoadService* _saveLoadService = nullptr;
    std::vector<Template> challengeBarProgressElementViewsTemplates;
    Ref<ScrollView> scrollRect;
    Ref<Node> scrollContent;
    Curve titleAnimationCurve;
    Ref<Text> titleText;
    Ref<Text> rewardCountText;
    Ref<CanvasGroup> canvasGroup;
    Ref<Button> continueButton;

    std::vector<Ref<ChallengeBarProgressElementView>> _challengeBarProgressElementViews;
    bool _isPausing = false;
};

} // namespace game
