/*
 * Covers the screen where the player picks a girl or a boy and a name, and what that choice leaves
 * in the save and the scene. The fixture boots an open tile with the screen, a trail to reveal and
 * two objects, one for each card. Names are typed or drawn, and beginning the game stores them
 * unless the field is empty.
 */
#include <set>

#include "engine/canvas/widgets/InputField.h"
#include "game/progression/character/RandomNameService.h"
#include "game/world/hints/PathHintBehaviour.h"
#include "support/PlayTest.h"

namespace game {
namespace {

using testing::Contains;

class CharacterChoice : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        Boot(R"(
            - {template: Navigation}
            - {template: Tile, with: {id: 0, island: PavedIsland}, TileBehaviour: {openOnStart: true}}
            - {name: Trail, template: PathHint}
            - {name: TrailEnd, position: [0, 0, 4]}
            - {name: Hers}
            - {name: His}
            - {template: CharacterChoice, with: {trail: Trail, target: TrailEnd, girlObjects: [Hers], boyObjects: [His]}}
        )");
    }

    std::string Typed() const { return Find<InputField>("NameField").GetText(); }
};

TEST_F(CharacterChoice, TheGirlAndATypedNameAreThereAfterARestart) {
    Do("tap GirlCard");
    Do("tap NameField");
    // The byte \xff is not valid UTF-8 and is dropped, while the br tag stays as plain text. The
    // rest is cut to 16 characters: 3 for the first name, 4 for the tag and 9 for " of the L".
    Do("type Zoë<br>\xff of the Long Isles");
    const std::string name = "Zoë<br> of the L";
    EXPECT_THAT(Texts(), Contains(name));
    Do("tap BeginGame");
    EXPECT_EQ(Find<PathHintBehaviour>("Trail").ShownTarget(), &Find("TrailEnd"));

    const auto expectChosen = [&] {
        EXPECT_EQ(Scene::Find("CharacterChoice"), nullptr);
        EXPECT_EQ(Save().PlayerData.Name.Value(), name);
        EXPECT_EQ(Save().PlayerData.CurrentSkinType.Value(), PlayerSkinType::Girl);
        EXPECT_TRUE(Find("Hers").IsActive());
        EXPECT_FALSE(Find("His").IsActive());
    };
    RunFor(1);
    expectChosen();
    Reboot();
    expectChosen();
}

TEST_F(CharacterChoice, AnEmptyNameIsRefusedAndADrawnOneOutlastsAChangeOfCard) {
    const Vec3 fieldAtRest = Find("NameField").LocalPosition();
    // The second refusal comes soon after the first, and the field must still end exactly where it
    // rested.
    for (int i = 0; i < 2; ++i) {
        Do("tap BeginGame");
        RunFor(0.7);
    }
    RunFor(1);
    // 1.7 s after the last tap the tooltip is at full size; 2 s later it has shrunk away.
    EXPECT_EQ(Find("NameTooltip").LocalScale(), Vec3(1));
    RunFor(2);
    EXPECT_EQ(Find("NameTooltip").LocalScale(), Vec3(0));
    EXPECT_EQ(Find("NameField").LocalPosition(), fieldAtRest);

    Do("tap RandomName");
    const std::string drawn = Typed();
    // No card has been tapped yet, so the draw comes from the boy's names.
    EXPECT_THAT(RandomNameService::BoyNames, Contains(drawn));
    Do("tap GirlCard");
    EXPECT_EQ(Typed(), drawn);
    Do("tap RandomName");
    EXPECT_THAT(RandomNameService::GirlNames, Contains(Typed()));

    Find<InputField>("NameField").SetText("");
    Do("tap BeginGame");
    EXPECT_FALSE(Save().PlayerData.StartSkinIsSelected.Value());
}

TEST_F(CharacterChoice, TheBotGetsThrough) {
    EXPECT_TRUE(MakeDriver().GetBot().PlayUntil([] { return Save().PlayerData.StartSkinIsSelected.Value(); }, 5));
    EXPECT_FALSE(Find("Hers").IsActive());
}

TEST_F(CharacterChoice, EveryNameButTheLastCanBeDrawn) {
    std::set<std::string_view> drawn;
    // Enough rounds to make a gap unlikely: if 56 names were equally likely, a given one would be
    // missed with a chance of (55/56)^1000, about 1.5 in 100 million.
    for (int i = 0; i < 1000; ++i)
        drawn.insert({RandomNameService::GetRandomBoyName(), RandomNameService::GetRandomGirlsName()});
    // Both lists share one set, so a name found in both would count once.
    EXPECT_EQ(drawn.size(), 56u);
    EXPECT_FALSE(drawn.contains(RandomNameService::BoyNames.back()));
    EXPECT_FALSE(drawn.contains(RandomNameService::GirlNames.back()));
}

} // namespace
} // namespace game
