#include "playtest/bot/WayGoals.h"

#include "game/progression/faculties/FinalQuiz.h"
#include "game/story/quests/DialogueToNextLevel.h"
#include "game/world/entities/HubLevelLoader.h"
#include "game/world/entities/LevelLoaderBehaviour.h"
#include "game/world/entities/SingleUseResource.h"
#include "game/world/zones/PlayerTriggerZone.h"
#include "playtest/bot/Walker.h"

namespace playtest {

namespace {

/// A lying item is taken from 2.5 away.
constexpr float PickUpReach = 1.5f;
/// Near enough to the middle of a zone to be inside it.
constexpr float ZoneMiddle = 0.3f;
/// Within the examiner's zone, which is 3 across.
constexpr float QuizReach = 1.5f;

/// The faculty that the bot joins: the first on the card, as a new pupil would.
constexpr std::array<std::string_view, 1> Faculties{"ChooseDragon"};

/// Keeps the nearest of the goals offered to it that can be walked to.
class Nearest {
public:
    void Offer(Goal goal) {
        const std::optional<float> way = Walker::WayLength(goal.place, goal.reach);
        if (!way || (best && *way >= length)) return;
        length = *way;
        best = std::move(goal);
    }

    std::optional<Goal> best;

private:
    float length = 0;
};

void OfferZone(Nearest& nearest, std::string_view what, const PlayerTriggerZone& zone) {
    const Node& node = zone.GetNode();
    if (node.IsLive() && zone.IsEnabled())
        nearest.Offer({fmt::format("{} at {}", what, node.Path()), node.Position(), ZoneMiddle});
}

} // namespace

std::optional<Goal> TakeLyingItem() {
    Nearest nearest;
    for (const auto& item : Scene::FindAll<SingleUseResource>()) {
        const Node& node = item->GetNode();
        nearest.Offer(
            {fmt::format("to take {} at {}", EnumName(item->Kind()), node.Path()), node.Position(), PickUpReach});
    }
    return nearest.best;
}

std::optional<Goal> GoOn() {
    Nearest nearest;
    for (const auto& exit : Scene::FindAll<LevelLoaderBehaviour>())
        OfferZone(nearest, fmt::format("to leave for {}", EnumName(exit->TargetLevel())), exit->Zone());
    for (const auto& portal : Scene::FindAll<HubLevelLoader>())
        OfferZone(nearest, fmt::format("to enter {}", EnumName(portal->TargetLevel())), portal->Zone());
    for (const auto& exit : Scene::FindAll<DialogueToNextLevel>()) {
        const Node& node = exit->GetNode();
        nearest.Offer({fmt::format("to talk and leave for {} at {}", EnumName(exit->TargetLevel()), node.Path()),
                       node.Position(), ZoneMiddle});
    }
    for (const auto& quiz : Scene::FindAll<FinalQuiz>()) {
        const Node& node = quiz->GetNode();
        nearest.Offer({"to take the quiz at " + node.Path(), node.Position(), QuizReach});
    }
    return nearest.best;
}

std::vector<std::string> ChoicesToTap() {
    for (const auto& quiz : Scene::FindAll<FinalQuiz>()) {
        // The examiner's chooser shows its cards once his questions are answered.
        const Node* cards = quiz->GetNode().Find("Chooser/Choices");
        if (cards && cards->IsLive()) return {Faculties.begin(), Faculties.end()};
    }
    return {};
}

} // namespace playtest
