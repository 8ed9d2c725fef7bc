#pragma once

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/widgets/Button.h"
#include "game/progression/challenge/ChallengeBarProgressElementView.h"

namespace game {

class ISaveLoadService;

/// Tells how the challenge works, over the list of missions.
class ChallengeBarInfoPopUp final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init();
    void Show();
    void Hide();

private:
    Ref<CanvasGroup> canvasGroup;
    std::vector<Ref<Button>> closeButton;
};

/// The list of the period's missions, with the current one's progress and the time left. The game waits while it is
/// open.
class ChallengeBarProgressPopUp final : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(ISaveLoadService& saveLoadService) { _saveLoadService = &saveLoadService; }

    void Init();
    void Show();
    void Hide();

    bool IsShown() const { return _isShown; }

private:
    void OnDestroyed() override;
    void OnLevelLoaded();

    ISaveLoadService* _saveLoadService = nullptr;
    std::vector<Template> challengeBarProgressElementViewsTemplates;
    Ref<ScrollView> scrollRect;
    Ref<Node> scrollContent;
    Ref<CanvasGroup> canvasGroup;
    Ref<Button> closeButton;
    Ref<Button> closeBackButton;
    Ref<Button> infoButton;
    Ref<Image> barImage;
    Ref<Text> timerText;
    Ref<Text> barProgressText;
    Ref<ChallengeBarInfoPopUp> challengeBarInfoPopUp;

    std::vector<Ref<ChallengeBarProgressElementView>> _challengeBarProgressElementViews;
    bool _isShown = false;
};

} // namespace game
