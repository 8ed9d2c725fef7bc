/*
 * Draws a mission as one element of a row and, in ChallengeBarMissionList, builds and updates the
 * whole row. Build creates the elements under the content node and returns them; the caller keeps
 * that list and hands it to ShowStates when the current mission changes, while ScrollTo works from
 * the content's children. Both take a position in the row, counted from 1, for the mission's
 * number, so missions have to be given in sequence and the content should hold nothing else.
 */
#include "game/progression/challenge/ChallengeBarProgressElementView.h"

#include "game/progression/challenge/ChallengeBarHelpers.h"

namespace game {

void ChallengeBarProgressElementView::Describe(Fields& fields) {
    fields.Required("completeBackgroundSprite", completeBackgroundSprite);
    fields.Required("completePointerSprite", completePointerSprite);
    fields.Required("currentBackgroundSprite", currentBackgroundSprite);
    fields.Required("currentPointerSprite", currentPointerSprite);
    fields.Required("lockBackgroundSprite", lockBackgroundSprite);
    fields.Required("lockPointerSprite", lockPointerSprite);
    fields.Required("backgroundImage", backgroundImage);
    fields.Required("pointerImage", pointerImage);
    fields.Required("pointerNumberText", pointerNumberText);
    fields.Required("lockImage", lockImage);
    // FindByRewardType reads this field by its name before an element exists, so the name here and
    // the one passed in Build must stay the same.
    fields.Required("challengeBarRewardType", challengeBarRewardType);
    fields.Required("rewardParent", rewardParent);
    fields.Required("rewardCountText", rewardCountText);
}

// Fills in what stays the same for the mission's whole life; the look that changes with progress
// is left to SetState.
void ChallengeBarProgressElementView::Init(const ScriptableChallengeBarMissionModel& mission) {
    rewardCountText->SetText(
        ChallengeBarHelpers::GetCountFormatByRewardType(mission.ChallengeBarRewardType(), mission.RewardCount()));
    pointerNumberText->Format("{}", mission.SequenceNumber());
}

void ChallengeBarProgressElementView::SetState(State state) {
    switch (state) {
        case State::Complete:
            backgroundImage->SetSprite(completeBackgroundSprite);
            pointerImage->SetSprite(completePointerSprite);
            break;
        case State::Current:
            backgroundImage->SetSprite(currentBackgroundSprite);
            pointerImage->SetSprite(currentPointerSprite);
            break;
        case State::Locked:
            backgroundImage->SetSprite(lockBackgroundSprite);
            pointerImage->SetSprite(lockPointerSprite);
            break;
    }
    // These run for all three states, so an element can go from one state to another in any order.
    // A complete one shows no number, the current one its number, and a locked one both number and
    // lock.
    rewardParent->SetActive(true);
    lockImage->SetActive(state == State::Locked);
    pointerNumberText->GetNode().SetActive(state != State::Complete);
}

namespace ChallengeBarMissionList {

std::vector<Ref<ChallengeBarProgressElementView>> Build(
    const std::vector<Template>& templates, Node& content,
    const std::vector<const ScriptableChallengeBarMissionModel*>& missions) {
    std::vector<Ref<ChallengeBarProgressElementView>> elements;
    for (const ScriptableChallengeBarMissionModel* mission : missions) {
        // The kind is checked on the templates, so nothing is instantiated just to be compared.
        const Template* found = ChallengeBarHelpers::FindByRewardType(
            templates, "ChallengeBarProgressElementView", "challengeBarRewardType", mission->ChallengeBarRewardType());
        if (!found) {
            Log::Error("the mission list has no element for {}", EnumName(mission->ChallengeBarRewardType()));
            // One missing template costs its own element, not the rest of the list.
            continue;
        }
        ChallengeBarProgressElementView& element = found->Instantiate<ChallengeBarProgressElementView>(&content);
        element.Init(*mission);
        elements.emplace_back(&element);
    }
    return elements;
}

void ShowStates(const std::vector<Ref<ChallengeBarProgressElementView>>& elements, int missionNumber) {
    using State = ChallengeBarProgressElementView::State;
    for (std::size_t index = 0; index < elements.size(); ++index) {
        // With mission 3 current, indexes 0 and 1 are complete, index 2 is current and the rest
        // are locked. A number past the end makes the whole row complete.
        const int number = static_cast<int>(index) + 1;
        elements[index]->SetState(number < missionNumber    ? State::Complete
                                  : number == missionNumber ? State::Current
                                                            : State::Locked);
    }
}

void ScrollTo(ScrollView& scrollRect, const Node& content, int missionNumber) {
    const int children = static_cast<int>(content.Children().size());
    const int index = missionNumber - 1;
    // A number outside the row leaves the scroll position as it is.
    if (index < 0 || index >= children) return;
    // The first element maps to 0 and the last to 1: mission 3 of 5 gives 2 / 4 = 0.5. A lone
    // element would divide by zero, so it takes 0.
    const float position = children > 1 ? static_cast<float>(index) / static_cast<float>(children - 1) : 0;
    scrollRect.SetHorizontalPosition(Clamp01(position));
}

} // namespace ChallengeBarMissionList

REGISTER_COMPONENT(ChallengeBarProgressElementView);

} // namespace game
