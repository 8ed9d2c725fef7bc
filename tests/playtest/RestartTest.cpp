#include "engine/canvas/CanvasQueries.h"
#include "engine/dialogue/DialogueRunner.h"
#include "engine/graph/GraphOwner.h"
#include "game/core/foundation/MenuUI.h"
#include "game/story/quests/BaseQuest.h"
#include "game/story/tutorials/TutorialItem.h"
#include "game/ui/panels/PopUpUI.h"
#include "game/world/zones/InvisiblePlayerTriggerZone.h"
#include "playtest/Level.h"
#include "support/PlayTest.h"

namespace game {
namespace {

/// How long after a story zone has fired its event counts as under way, also where it holds no one.
constexpr double ZoneTime = 2;
/// How far into a story step the game is quit. What the player answers is quit the moment it is offered, as the
/// bot answers at once, and the move hint soon, as a few steps end it.
constexpr double StepDelay = 1;
constexpr double HintDelay = 0.3;

struct Moment {
    /// The level and the event, such as "Intro: zone Duel/DuelZone"; empty when nothing is under way.
    std::string name;
    double delay = 0;
};

/// Tells from the scene which story event is under way, with no list of a level's events: a screen that offers the
/// player a choice outside the HUD; a story step, named by what began it (a pop-up, a story zone that has just
/// fired, a dialogue, a cinematic, or anything else that holds the player); else a move hint on screen or a quest
/// on its way.
class StoryWatch {
public:
    Moment Now() {
        const GameController* level = playtest::BuiltLevel();
        if (level != lastLevel) {
            lastLevel = level;
            spentZones.clear();
            zone.clear();
            step.clear();
        }
        if (!level) return {};
        const double now = Time::Realtime();
        for (const auto& found : Scene::FindAll<InvisiblePlayerTriggerZone>(Search::IncludeInactive)) {
            if (!found->IsEnterSpent() || !spentZones.insert(found.Get()).second) continue;
            const Node& node = found->GetNode();
            zone = "zone " + (node.Parent() ? node.Parent()->Name() + "/" : "") + node.Name();
            zoneTime = now;
        }
        const std::string where = fmt::format("{}: ", EnumName(level->CurrentLevel()));
        if (const std::string panel = OfferingPanel(); !panel.empty()) return {where + "panel " + panel, 0};
        if (const std::string current = Step(level->PlayerBehaviour(), now); !current.empty()) {
            if (step.empty()) step = current;
            return {where + step, StepDelay};
        }
        step.clear();
        if (!Scene::FindAll<TutorialItem>().empty()) return {where + "hint", HintDelay};
        for (const auto& quest : Scene::FindAll<BaseQuest>()) {
            if (quest->IsStarted()) return {where + "quest " + quest->GetNode().Name(), StepDelay};
        }
        return {};
    }

private:
    /// The screen in front, when it is not the HUD's and offers something to tap.
    static std::string OfferingPanel() {
        const std::vector<Ref<Node>> offers = canvas::PressableElements();
        if (offers.empty() || !MenuUI::HasInstance()) return {};
        const auto root = [](const Node& node) {
            const Node* top = &node;
            while (top->Parent()) top = top->Parent();
            return top;
        };
        const Node* front = root(*offers.back());
        return front == root(MenuUI::Instance()->UIHolder()) ? "" : front->Name();
    }

    std::string Step(const PlayerBehaviour& player, double now) const {
        for (const auto& popUp : Scene::FindAll<PopUpUI>()) {
            if (popUp->IsShowed()) return "pop-up " + popUp->GetNode().Name();
        }
        if (!zone.empty() && now - zoneTime < ZoneTime) return zone;
        for (const auto& runner : Scene::FindAll<DialogueRunner>()) {
            if (runner->IsPlaying()) return "dialogue " + runner->GetNode().Name();
        }
        if (player.HasControl()) return {};
        for (const auto& graph : Scene::FindAll<GraphOwner>()) {
            if (graph->IsGraphRunning()) return "cinematic " + graph->GetNode().Name();
        }
        return "hold";
    }

    const GameController* lastLevel = nullptr;
    std::set<const PlayerTriggerZone*> spentZones;
    std::string zone;
    double zoneTime = 0;
    /// What began the story step under way.
    std::string step;
};

using Restarts = PlayTest;

TEST_F(Restarts, TheBotReachesTheHubAfterAQuitInTheMiddleOfEachStoryEvent) {
#ifdef WANDISLE_SANITIZE
    // Four times slower there; that build plays the story through once, in the playtest tool.
    GTEST_SKIP() << "played by the optimised build";
#endif
    Launch();
    WaitUntilReady();
    std::set<std::string> interrupted;
    std::string last = "none yet";
    double gameSeconds = 0;
    const auto isInHubAfterItsCinematic = [] {
        return playtest::BuiltLevel() && playtest::BuiltLevel()->CurrentLevel() == LevelType::Hub &&
               Save().QuestsData.CinematicOnLevelAreComplete.Contains(LevelType::Hub);
    };
    for (;;) {
        StoryWatch watch;
        Moment pending;
        double pendingSince = 0;
        const auto shallQuit = [&] {
            Moment now = watch.Now();
            if (now.name != pending.name) {
                pending = interrupted.contains(now.name) ? Moment{} : std::move(now);
                pendingSince = Time::Realtime();
            }
            return !pending.name.empty() && Time::Realtime() - pendingSince >= pending.delay;
        };
        try {
            const bool isDue = MakeDriver().GetBot().PlayUntil(
                [&] { return shallQuit() || isInHubAfterItsCinematic(); }, 2400 - gameSeconds);
            ASSERT_TRUE(isDue) << "out of time, after a quit in " << last;
        } catch (const std::exception& error) {
            FAIL() << error.what() << ", after a quit in " << last;
        }
        gameSeconds += Time::Realtime();
        ASSERT_EQ(Log::ErrorCount(), 0) << Log::Recent().back().text << ", after a quit in " << last;
        if (pending.name.empty()) break;
        last = pending.name;
        interrupted.insert(pending.name);
        fmt::print("quit in {} at {:.1f} s\n", last, gameSeconds);
        Reboot();
    }
    fmt::print("{} quits, {:.0f} s of game time\n", interrupted.size(), gameSeconds);
    EXPECT_TRUE(isInHubAfterItsCinematic());
    EXPECT_EQ(Save().QuestsData.LastCompleteLevel.Value(), LevelType::Castle);
    EXPECT_THAT(interrupted, testing::IsSupersetOf({
                                 "Intro: panel CharacterChoice",
                                 "Intro: hint",
                                 "Intro: zone FogBank/Zone",
                                 "Intro: zone StairFoot/StairTalkZone",
                                 "Intro: zone StairFoot/StairRepairZone",
                                 "Intro: zone VidovodYard/VidovodZone",
                                 "Intro: zone Duel/DuelZone",
                                 "Intro: zone Lift/Zone",
                                 "Intro: zone Barrier/Zone",
                                 // The lost boss fight.
                                 "Intro: hold",
                                 // The wake-up.
                                 "TrainStation: hold",
                                 "TrainStation: dialogue ExitDialogue",
                                 // The goal dialogue, the key quest, the quiz and its chooser.
                                 "Castle: hold",
                                 "Castle: quest KeyQuest",
                                 "Castle: dialogue Quiz",
                                 "Castle: panel Dais",
                                 "Hub: cinematic Cinematic",
                             }));
}

} // namespace
} // namespace game
