#include "playtest/bot/Bot.h"

#include "engine/canvas/CanvasQueries.h"
#include "engine/navigation/Navigation.h"
#include "game/Game.h"
#include "game/player/enemies/BaseEnemy.h"
#include "game/player/enemies/EnemyController.h"
#include "game/player/presentation/Health.h"
#include "game/story/dialogue/DialogueUGUI.h"
#include "game/world/openers/TileOpenerBehaviour.h"
#include "game/world/tiles/TilesController.h"
#include "playtest/Level.h"
#include "playtest/bot/WayGoals.h"

namespace playtest {

namespace {

constexpr double ThinkInterval = 0.25;
constexpr double StuckAfter = 300;
constexpr double LongestWalk = 120;
constexpr double StepBackTime = 0.6;
constexpr float ArrivalReach = 0.4f;
/// How far from a solid node's middle the nearest place to stand may be.
constexpr float LargestSolid = 3.5f;

/// Below this share of its health a careful bot leaves the fight, and it comes back at the second.
constexpr float RetreatBelow = 0.6f;
constexpr float HealedAbove = 0.95f;

/// The first answer of a choice in the dialogue box.
constexpr std::string_view FirstAnswer = "Option1";

/// What the bot taps wherever it sees it: the offers it takes, and the panels that it never opens itself, which
/// random touches may have left open over the game.
constexpr std::array<std::string_view, 11> DismissButtons{
    "CloseAd",      "FirstOfThree", "FirstOfTwo",    "CloseSettings", "CloseMap",       "CloseFaculties",
    "CloseConsole", "CloseAccess",  "CloseWardrobe", "CloseBroom",    "CloseAdDebugger"};

std::string ProgressMark() {
    if (!BuiltLevel()) return {};
    int paid = 0;
    for (const Ref<TileOpenerBehaviour>& opener : BuiltLevel()->TilesController().AllTileOpeners()) {
        for (const TileOpenerData& line : opener->Costs()) paid += line.CurrentCount;
    }
    return fmt::format("{} {} {} {}", Scene::Name(), OpenedTileCount(), paid, Save().PlayerData.WandLevel.Value());
}

std::string Whereabouts() {
    if (!BuiltLevel()) return "while loading " + Scene::Name();
    const Vec3 position = Player().Position();
    return fmt::format("in {} at ({:.1f}, {:.1f}, {:.1f}){}", EnumName(BuiltLevel()->CurrentLevel()), position.x,
                       position.y, position.z, Player().HasControl() ? "" : " without control");
}

/// Of the places where the wizard comes back on the open tiles, the one farthest from every live enemy that can be
/// walked to.
std::optional<Vec3> QuietPlace() {
    std::vector<Vec3> enemies;
    for (const Ref<EnemySpawner>& spawner : BuiltLevel()->EnemyController().EnemySpawners()) {
        const BaseEnemy& enemy = spawner->Enemy();
        if (enemy.IsAlive() && enemy.GetNode().IsLive()) enemies.push_back(enemy.GetNode().Position());
    }
    std::optional<Vec3> best;
    float bestClearance = -1;
    for (const Ref<TileBehaviour>& tile : BuiltLevel()->TilesController().AllTiles()) {
        if (!tile->IsOpened()) continue;
        const Vec3 place = tile->SpawnPosition();
        float clearance = INFINITY;
        for (const Vec3& enemy : enemies) clearance = std::min(clearance, Distance(place, enemy));
        if (clearance > bestClearance && Walker::WayLength(place, ArrivalReach)) {
            best = place;
            bestClearance = clearance;
        }
    }
    return best;
}

} // namespace

bool Bot::PlayUntil(const Callback<bool()>& isDone, double seconds) {
    progressTime = Time::Realtime();
    nextThought = 0;
    for (const double end = Time::Realtime() + seconds; !isDone() && Time::Realtime() < end;) PlayFrame();
    finger.Lift();
    return isDone();
}

void Bot::WalkTo(const Node& node) {
    const std::string path = node.Path();
    const std::optional<Vec3> place = Navigation::NearestPoint(node.Position(), LargestSolid);
    Walker::Progress walk = place ? Walker::Progress::Walking : Walker::Progress::Blocked;
    for (const double end = Time::Realtime() + LongestWalk;
         walk == Walker::Progress::Walking && Time::Realtime() < end;) {
        // Walking into a portal is getting there.
        walk = BuiltLevel() ? walker.SteerToward(*place, ArrivalReach) : Walker::Progress::Arrived;
        session.Step();
    }
    finger.Lift();
    if (walk != Walker::Progress::Arrived)
        throw std::runtime_error(fmt::format("cannot get to {} {}", path, Whereabouts()));
}

void Bot::PlayFrame() {
    const bool canAct = IsLevelReady() && Player().HasControl();
    if (Time::Realtime() >= nextThought) {
        nextThought = Time::Realtime() + ThinkInterval;
        CheckProgress();
        if (ClearScreen()) return;
        if (canAct && !Retreat()) goal = ChooseGoal(!isStaying);
    }
    if (canAct && goal) return PursueGoal();
    finger.Lift();
    session.Step();
}

bool Bot::ClearScreen() {
    if (finger.TryTap("RandomName")) return finger.TryTap("BeginGame");
    if (AnswerDialogue()) return true;
    for (const std::string& choice : ChoicesToTap()) {
        if (finger.TryTap(choice)) return true;
    }
    return std::ranges::any_of(DismissButtons, [this](std::string_view button) { return finger.TryTap(button); });
}

bool Bot::AnswerDialogue() {
    // While a line is typed or held, a person reads; where the box asks for a tap, they tap its line.
    if (finger.TryTap(FirstAnswer)) return true;
    for (const Ref<DialogueUGUI>& box : Scene::FindAll<DialogueUGUI>()) {
        const RectTransform* line = box->LinePanel();
        if (!line || !box->IsWaitingForTap()) continue;
        if (const std::optional<Rect> rect = canvas::ScreenRect(line->GetNode())) {
            finger.TapAt(rect->Center());
            return true;
        }
    }
    return false;
}

void Bot::PursueGoal() {
    const bool isThere = walker.SteerToward(goal->place, goal->reach) == Walker::Progress::Arrived;
    if (isThere && !goal->slider.empty()) finger.TrySlide(goal->slider, goal->share);
    if (isThere && !goal->button.empty() && finger.TryTap(goal->button)) {
        goal.reset();
        // A station makes its next offer only to someone who steps onto its spot anew.
        for (const double end = Time::Realtime() + StepBackTime; Time::Realtime() < end; session.Step())
            finger.HoldStick({0, -1});
    } else {
        session.Step();
    }
}

bool Bot::Retreat() {
    const float health = Player().Health().HpNomralized();
    if (!isCareful || health >= HealedAbove)
        isRetreating = false;
    else if (health < RetreatBelow)
        isRetreating = true;
    if (!isRetreating) return false;
    if (const std::optional<Vec3> place = QuietPlace()) {
        goal = Goal{.purpose = "to get away from the fight and heal", .place = *place, .reach = ArrivalReach};
    }
    return true;
}

void Bot::CheckProgress() {
    if (std::string mark = ProgressMark(); mark != progress) {
        progress = std::move(mark);
        progressTime = Time::Realtime();
    }
    if (Time::Realtime() - progressTime < StuckAfter) return;
    throw std::runtime_error(fmt::format("the bot is stuck {}, {}", Whereabouts(),
                                         goal ? "wanting " + goal->purpose : "with nothing to do"));
}

} // namespace playtest
