/*
 * Tests what the hub makes of the last completed level: which visitors come, whether they stay,
 * and where the portal leads. The first two tests change the save and reboot, then read the scene.
 * The last lets the bot open the tiles and leave through the portal.
 */
#include "game/progression/faculties/HubNpcUnlocker.h"
#include "game/world/entities/HubLevelLoader.h"
#include "game/world/tiles/TilesController.h"
#include "playtest/Level.h"
#include "support/PlayTest.h"

namespace game {
namespace {

using testing::UnorderedElementsAreArray;

class Hub : public PlayTest {
protected:
    /// The visitors who have come, by name. Those on closed tiles show once their tile opens.
    static std::vector<std::string> Visitors() {
        std::vector<std::string> shown;
        for (const auto& visitor : Scene::FindAll<HubNpcUnlocker>(Search::IncludeInactive)) {
            // IncludeInactive above reaches visitors on closed tiles too, so the unlocker's own
            // node decides whether one has come. The visitor's name is on the parent of that node.
            if (visitor->GetNode().IsActive()) shown.push_back(visitor->GetNode().Parent()->Name());
        }
        return shown;
    }

    static LevelType PortalTarget() {
        // Throws when the scene has no portal, so the test fails there.
        return Scene::FindAll<HubLevelLoader>(Search::IncludeInactive).at(0)->TargetLevel();
    }
};

TEST_F(Hub, ComingBackFromALevelBringsItsVisitorsAndPointsThePortalOn) {
    struct Case {
        LevelType completed;
        LevelType next;
        std::vector<std::string> visitors;
    };
    const Case cases[] = {
        {LevelType::Castle, LevelType::MagicChamber, {"Topper", "Enizor", "Mossby"}},
        {LevelType::MagicChamber, LevelType::DarkForest, {"Gemma"}},
        {LevelType::Tower, LevelType::Bank, {"Stella"}},
        {LevelType::Village, LevelType::MagicChamber, {"Hob"}},
    };
    Boot(LevelType::Hub);
    // The rows share one game. Clearing the single-use record keeps the castle's three visitors
    // out of the next row, which expects Gemma alone.
    for (const Case& test : cases) {
        SCOPED_TRACE(EnumName(test.completed));
        // As if each were the first visit since that level.
        Get<IGameFactory>().CurrentLevelData()->SingleUseEntity.Clear();
        Save().QuestsData.LastCompleteLevel.SetValue(test.completed);
        Get<ISaveLoadService>().ForceSave();
        Reboot();
        RunFor(20);
        EXPECT_EQ(PortalTarget(), test.next);
        EXPECT_THAT(Visitors(), UnorderedElementsAreArray(test.visitors));
    }
}

TEST_F(Hub, VisitorsStayForLaterVisits) {
    preparedSave.QuestsData.LastCompleteLevel.SetValue(LevelType::Castle);
    Boot(LevelType::Hub);
    // Nothing is cleared here, so the castle's three visitors stay and Sewer adds Pip.
    Save().QuestsData.LastCompleteLevel.SetValue(LevelType::Sewer);
    Reboot();
    EXPECT_THAT(Visitors(), UnorderedElementsAreArray({"Topper", "Enizor", "Mossby", "Pip"}));
}

TEST_F(Hub, TheBotOpensTheHubAndTakesItsPortal) {
    // The portal leads here after Castle. One open tile is enough, as the test ends on arrival.
    DefineLevel(LevelType::MagicChamber,
                "[{template: Navigation}, {template: Tile, with: {id: 0, island: PavedIsland}, "
                "TileBehaviour: {openOnStart: true}}]");
    preparedSave.QuestsData.LastCompleteLevel.SetValue(LevelType::Castle);
    Boot(LevelType::Hub);
    const auto total = std::ssize(Get<IGameFactory>().GameController().TilesController().AllTiles());
    std::optional<std::ptrdiff_t> openedWhenLeaving;
    const auto isDone = [&] {
        if (!playtest::BuiltLevel()) return false;
        if (playtest::BuiltLevel()->CurrentLevel() == LevelType::Hub) {
            // Taken anew at every poll in the hub, because its tiles can't be counted once the
            // next level stands. The last value kept is the count on leaving, and it stays empty,
            // and so unequal to the total, if the hub was never seen.
            openedWhenLeaving = playtest::OpenedTileCount();
            return false;
        }
        return playtest::BuiltLevel()->CurrentLevel() == LevelType::MagicChamber;
    };
    EXPECT_TRUE(MakeDriver().GetBot().PlayUntil(isDone, 900));
    EXPECT_EQ(openedWhenLeaving, total);
}

} // namespace
} // namespace game
