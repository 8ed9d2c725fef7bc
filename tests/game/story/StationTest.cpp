/*
 * Tests the wake-up at the train station, which holds the player, speaks through their chat bubble
 * and is then recorded by id as used, and also the name and portrait the player has in dialogues.
 * The first test compares two states of the save: the live one, marked by the time control
 * returns, and the one on disk, which catches up later with an autosave.
 */
#include "engine/dialogue/DialogueActor.h"
#include "engine/particles/ParticleEffect.h"
#include "game/story/bubbles/BubbleText.h"
#include "game/story/bubbles/ChatBubbleController.h"
#include "support/PlayTest.h"

namespace game {
namespace {

/// A platform with the wake-up, and a closed tile that the hint afterwards points to.
class WakeUp : public PlayTest {
protected:
    // Defined in the constructor, so the level exists before a test boots it. Tests set their
    // prepared save in between.
    WakeUp() {
        DefineLevel(LevelType::TrainStation, R"(
- {template: Navigation}
- {name: Platform, template: Tile, with: {id: 0, island: PavedIsland, fenceNorth: false}, TileBehaviour: {openOnStart: true},
   children: [{name: ToTracks, template: Opener, position: [0, 0, 4], with: {id: 101, target: Tracks, costs: [{gameResourceType: Book, targetCount: 5}]}}]}
- {name: Tracks, template: Tile, position: [0, 0, 12], with: {id: 1, island: PavedIsland, fenceSouth: false}}
- {name: Trail, template: PathHint, TileHintBehaviour: {pathHintBehaviour: ., targetTile: Tracks, target: ToTracks}}
- {name: Morning, IdProperty: {id: 900}, TrainStationBehaviour: {stunParticleSystem: Stars, tileHintBehaviour: Trail},
   children: [{name: Stars, template: FxStunStars}]}
)");
    }

    static bool HasControl() { return Player().HasControl(); }
    // 900 is the id of the Morning node above. This reads the live save, which can be ahead of the
    // one on disk.
    static bool IsRemembered() {
        return Save().LevelsData.GetValue(LevelType::TrainStation).SingleUseEntity.Contains(900);
    }
    std::string Said() const {
        return Player().RequireComponent<ChatBubbleController>().ChatBubble().TextOnCharacter().GetText();
    }
};

TEST_F(WakeUp, PlaysOncePerSaveAndAgainWhenTheLevelReloadsBeforeTheAutosave) {
    preparedSave.PlayerData.StartSkinIsSelected.SetValue(true);
    Boot(LevelType::TrainStation);
    EXPECT_FALSE(HasControl());
    // It starts with the level's build, while the loading screen still fades.
    bool heard = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            // Sampled at every check and kept with `|=`, since the bubble may hold another text by
            // the time control returns.
            heard |= Said() == "What a weird dream...";
            return HasControl();
        },
        9.2));
    EXPECT_TRUE(heard);
    EXPECT_FALSE(Find<ParticleEffect>("Stars").IsPlaying());
    EXPECT_TRUE(IsRemembered());
    EXPECT_FALSE(Find("Player/Figure/Wand").IsLive()) << "the goal dialogue shows the wand";

    // Not forced: a run that ends before the next autosave has no record of it, and wakes the player again.
    const auto written = [] { return WrittenSave().LevelsData.GetValue(LevelType::TrainStation).SingleUseEntity; };
    // Each call reads the written save afresh, so the same check can turn true after the next 10.5
    // seconds.
    EXPECT_FALSE(written().Contains(900));
    RunFor(10.5);
    EXPECT_TRUE(written().Contains(900));
    Reboot();
    RunFor(0.5);
    // On the first boot the wake-up had already taken control at this early stage; having it now
    // means the scene was skipped.
    EXPECT_TRUE(HasControl());
}

TEST_F(WakeUp, TheDialogueActorOfThePlayerCarriesTheirNameAndFace) {
    preparedSave.PlayerData.Name.SetValue("Mirabel");
    preparedSave.PlayerData.CurrentSkinType.SetValue(PlayerSkinType::Girl);
    Boot(LevelType::TrainStation);
    auto& actor = Player().RequireComponent<DialogueActor>();
    const auto girl = Asset<Sprite>::Load("PlayerGirlPortrait");
    const auto boy = Asset<Sprite>::Load("PlayerBoyPortrait");
    EXPECT_EQ(actor.Name(), "Mirabel");
    EXPECT_TRUE(actor.Portrait() == girl);
    // Changed while the level runs and without a reboot, so the actor has to follow the current
    // save rather than values taken at the start.
    Save().PlayerData.Name.SetValue("Tobias");
    Save().PlayerData.CurrentSkinType.SetValue(PlayerSkinType::Boy);
    EXPECT_EQ(actor.Name(), "Tobias");
    EXPECT_TRUE(actor.Portrait() == boy);
    // A costume from the wardrobe keeps a face.
    Save().PlayerData.CurrentSkinType.SetValue(PlayerSkinType::Witch);
    // The previous face was the boy's, so the girl's has to come from the costume itself and
    // cannot be left over.
    EXPECT_TRUE(actor.Portrait() == girl);
}

} // namespace
} // namespace game
