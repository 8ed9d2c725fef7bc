#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/widgets/ScrollView.h"
#include "engine/scene/Template.h"
#include "game/progression/challenge/ScriptableChallengeBarMissionModel.h"

namespace game {

/// One mission in a list: done, current or still locked.
class ChallengeBarProgressElementView final : public Component {
public:
    enum class State { Complete, Current, Locked };

    void Describe(Fields& fields) override;

    game::ChallengeBarRewardType ChallengeBarRewardType() const { return challengeBarRewardType; }
    void Init(const ScriptableChallengeBarMissionModel& mission);
    void SetState(State state);

private:
    Asset<Sprite> completeBackgroundSprite;
    Asset<Sprite> completePointerSprite;
    Asset<Sprite> currentBackgroundSprite;
    Asset<Sprite> currentPointerSprite;
    Asset<Sprite> lockBackgroundSprite;
    Asset<Sprite> lockPointerSprite;
    Ref<Image> backgroundImage;
    Ref<Image> pointerImage;
    Ref<Text> pointerNumberText;
    Ref<Node> lockImage;
    game::ChallengeBarRewardType challengeBarRewardType{};
    Ref<Node> rewardParent;
    Ref<Text> rewardCountText;
};

/// The list of every mission that the progress and end pop-ups show.
namespace ChallengeBarMissionList {

/// One element for each mission, in the order given, from the template of its reward.
std::vector<Ref<ChallengeBarProgressElementView>> Build(
    const std::vector<Template>& templates, Node& content,
    const std::vector<const ScriptableChallengeBarMissionModel*>& missions);
/// Those before the current mission are done, those after it locked.
void ShowStates(const std::vector<Ref<ChallengeBarProgressElementView>>& elements, int missionNumber);
/// Brings the current mission into view.
void ScrollTo(ScrollView& scrollRect, const Node& content, int missionNumber);

} // namespace ChallengeBarMissionList

} // namespace game
