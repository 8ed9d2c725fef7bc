/*
 * Drives a carousel of skins by raw touches: dragging, snapping, flinging and wearing what comes
 * to rest in the middle. BootAndOpen builds a tile with a wardrobe and opens its screen, Drag
 * moves the cells and lets them settle, and Centered reads which skin stopped there. Selecting
 * must be impossible while a finger holds the carousel.
 */
#include "engine/canvas/CanvasQueries.h"
#include "engine/input/Input.h"
#include "game/progression/wardrobe/WardrobePopUp.h"
#include "support/PlayTest.h"

namespace game {
namespace {

class Wardrobe : public PlayTest {
protected:
    void BootAndOpen(const std::string& fields = "{}") {
        // Doubled braces come out of fmt as single ones, and the lone pair takes the fields.
        // Inserted text is not parsed again, so callers write their braces singly.
        Boot(fmt::format(R"(
            - {{template: Navigation}}
            - template: Tile
              with: {{id: 0, island: PavedIsland}}
              TileBehaviour: {{openOnStart: true}}
              children: [{{template: Wardrobe, position: [0, 0, 2.5], WardrobeBehaviour: {}}}]
        )",
                         fields));
        Open();
    }

    void Open() {
        RunFor(1);
        Do("tap OpenWardrobe");
        RunFor(1);
    }

    /// Drags the carousel on by this many cells and lets go, at once or after holding still.
    void Drag(float cells, bool holdStill = true) {
        const Rect carousel = *canvas::ScreenRect(Find("Carousel"));
        // One cell is 340/900 of the carousel's width, and a positive count moves the finger left.
        // At a width of 900, two cells are 680 pixels, from 340 right of the centre to 340 left of
        // it, which stays inside the carousel.
        const Vec2 way(-cells * carousel.size.x * 340 / 900, 0);
        const Vec2 start = carousel.Center() - way / 2.f;
        const int frames = holdStill ? 150 : 6;
        Input::QueuePress(start);
        for (int frame = 1; frame <= frames; ++frame) {
            // Stepping before the move gives the press a frame of its own; the last move is taken
            // up by the Step after the loop.
            Step();
            Input::QueueMove(start + way * static_cast<float>(frame) / static_cast<float>(frames));
        }
        // Thirty still frames take the speed out of the drag, while a single one lets go with the
        // finger's speed, as a fling.
        Step(holdStill ? 30 : 1);
        EXPECT_FALSE(CanSelect());
        Input::QueueRelease(start + way);
        RunFor(3);
    }

    bool CanSelect() const { return Find("WearSkin").IsActive(); }

    /// The skin that rests in the very middle of the carousel.
    std::optional<PlayerSkinType> Centered() const {
        for (const auto& view : Find("Cells").GetComponentsInChildren<WardrobeSkinView>()) {
            // Empty when no skin is within half a unit of the middle, as on a decoy cell.
            if (std::abs(view->GetNode().Position().x - Find("Carousel").Position().x) < 0.5f)
                return view->PlayerSkinType();
        }
        return std::nullopt;
    }
};

TEST_F(Wardrobe, ASlowDragSnapsToAnotherSkinWhichIsStillWornAfterARestart) {
    BootAndOpen();
    EXPECT_EQ(Centered(), PlayerSkinType::Boy);
    Drag(0.8f);
    EXPECT_EQ(Centered(), PlayerSkinType::Girl);
    Do("tap WearSkin");
    EXPECT_FALSE(Find<WardrobePopUp>("WardrobeScreen").IsShowed());

    const auto expectToOpenOnTheGirl = [&] {
        Open();
        EXPECT_EQ(Save().PlayerData.CurrentSkinType.Value(), PlayerSkinType::Girl);
        EXPECT_EQ(Centered(), PlayerSkinType::Girl);
        EXPECT_TRUE(CanSelect());
    };
    expectToOpenOnTheGirl();
    Reboot();
    expectToOpenOnTheGirl();
}

TEST_F(Wardrobe, LockedSkinsAndDecoysCannotBeWornAndAnUnlockedSkinMovesUp) {
    BootAndOpen();
    Drag(-1);
    EXPECT_EQ(Centered(), std::nullopt);
    EXPECT_FALSE(CanSelect());
    // Back from the decoy to Boy, then two cells on to Pumpkin.
    Drag(1);
    Drag(2);
    EXPECT_EQ(Centered(), PlayerSkinType::Pumpkin);
    EXPECT_FALSE(CanSelect());

    Save().PlayerData.OpenedSkins.Add(PlayerSkinType::Witch);
    // After 0.3 of a cell the nearest place is still the one where Pumpkin rested, so finding
    // Witch there shows that the unlocked skin has moved up.
    Drag(0.3f);
    EXPECT_EQ(Centered(), PlayerSkinType::Witch);
    Do("tap WearSkin");
    EXPECT_EQ(Save().PlayerData.CurrentSkinType.Value(), PlayerSkinType::Witch);
}

TEST_F(Wardrobe, AFlingCoastsOnAndEndsOnACell) {
    BootAndOpen();
    // Without coasting, 0.6 of a cell could reach Girl at most, so any other skin proves that the
    // carousel ran on.
    Drag(0.6f, false);
    // Must hold before the optional is dereferenced below.
    ASSERT_TRUE(Centered());
    EXPECT_THAT(*Centered(), testing::Not(testing::AnyOf(PlayerSkinType::Boy, PlayerSkinType::Girl)));
}

TEST_F(Wardrobe, TheButtonGoesWhenThePlayerLeaves) {
    BootAndOpen();
    Do("tap CloseWardrobe");
    RunFor(1);
    EXPECT_TRUE(Find<CanvasGroup>("OpenWardrobe").IsInteractable());
    Do("stick 0 -1 1");
    EXPECT_FALSE(Find<CanvasGroup>("OpenWardrobe").IsInteractable());
}

TEST_F(Wardrobe, AWornSkinThatTheCatalogueLacksOpensOnTheFirstCell) {
    preparedSave.PlayerData.CurrentSkinType.SetValue(PlayerSkinType::King);
    // This catalogue has no King and lists Girl first, so opening on the first cell cannot be
    // confused with opening on Boy, where the usual one starts.
    BootAndOpen(R"({wardrobePopUpTemplate: {template: WardrobeScreen, WardrobePopUp: {wardrobeSkinModels: [
                    {playerSkinType: Girl, skinIcon: SkinGirlIcon}, {playerSkinType: Boy, skinIcon: SkinBoyIcon}]}}})");
    EXPECT_EQ(Find<WardrobeSkinView>("SkinCell").PlayerSkinType(), PlayerSkinType::Girl);
    EXPECT_TRUE(Find("SkinCell/Glow").IsActive());
}

} // namespace
} // namespace game
