/*
 * Follows resources from the source that gives them, through their flight, to the total they are
 * credited to. Hits empty the sources, which give items and later fill up again. A drop only
 * starts a flight, and the total changes when the items land or when a pause, a level change or a
 * quit cuts the flight short. Spending, the sound of gains and the whirl that draws items in are
 * tested on their own.
 */
#include "engine/audio/SoundEmitter.h"
#include "engine/render/MeshRenderer.h"
#include "game/world/resources/AbsorbingGameResource.h"
#include "game/world/resources/IGameResourceDropService.h"
#include "game/world/resources/PlayerResourcesHolder.h"
#include "game/world/resources/ResourceTornadoAbsorber.h"
#include "game/world/sources/GameResourceSourceBehaviour.h"
#include "support/PlayTest.h"

namespace game {
namespace {

using enum GameResourceType;

class Resources : public PlayTest {
protected:
    static void Drop(GameResourceType type, int count, bool isAdDrop = false) {
        Get<IGameResourceDropService>().SpawnItemsInPlayer({type, count, isAdDrop}, {3, 0, 0});
    }
    // Takes the current save or the written one alike. A resource without an entry counts as 0.
    static float SavedTotal(SaveLoadData save, GameResourceType type) {
        const auto* saved = save.ResourcesData.Resources.Find(
            [type](const ResourceSaveData& entry) { return entry.ResourceType == type; });
        return saved ? saved->Amount : 0;
    }
    int VisibleBooks() const {
        int count = 0;
        for (int i = 1; i <= 6; ++i) count += Find(fmt::format("Shelf/Book{}", i)).IsActive();
        return count;
    }
};

TEST_F(Resources, ASourceLosesOnePointAHitAndFillsUpOnlyOnceThePlayerHasLeft) {
    Boot("- {name: Shelf, template: Bookshelf, position: [0, 0, 20], with: {id: 1}}");
    const auto& shelf = Find<GameResourceSourceBehaviour>("Shelf");
    // One hit costs one point, however great its damage: 40 here still leaves 5 of 6.
    Find<CombatTarget>("Shelf").GetHit(40, {});
    EXPECT_EQ(shelf.Health(), 5);
    EXPECT_EQ(VisibleBooks(), 5);

    // From here the player empties the shelf unaided. It stays empty as long as the player is
    // near, however long that lasts.
    PutPlayerAt({0, 0, 18.4f});
    RunFor(12);
    EXPECT_EQ(shelf.Health(), 0);
    EXPECT_EQ(VisibleBooks(), 0);
    // Three books more than the six points of health.
    EXPECT_EQ(Total(Book), 6 + 3);

    PutPlayerAt({});
    RunFor(1.5);
    EXPECT_EQ(shelf.Health(), 6);
    EXPECT_EQ(VisibleBooks(), 6);
}

TEST_F(Resources, SourcesShowTheirHealthAndLookWholeAgainWhenTheyFillUp) {
    // All three are out of the player's reach at the origin, so the only hits are those that
    // hitAll deals.
    Boot(R"(
- {name: Boiler, template: Boiler, position: [-4, 0, 20], with: {id: 1}}
- {name: Beans, template: BeanChest, position: [0, 0, 20], with: {id: 2}}
- {name: Gem, template: Crystal, position: [4, 0, 20], with: {id: 3}})");
    const auto hitAll = [this] {
        for (const char* source : {"Boiler", "Beans", "Gem"}) Find<CombatTarget>(source).GetHit(1, {});
    };
    const auto potionHeight = [this] { return Find("Boiler/Look/Potion").LocalPosition().y; };
    const auto isLidAt = [this](float angle) {
        // A rotation and its negated quaternion are the same turn, so the sign of the dot product
        // is dropped.
        return std::abs(Dot(Find("Beans/Look/Lid").LocalRotation(), Euler({angle, 0, 0}))) > 0.9999f;
    };
    const auto beans = [this] {
        std::string shown;
        for (int i = 1; i <= 6; ++i) shown += Find(fmt::format("Beans/Look/Bean{}", i)).IsActive() ? 'o' : '.';
        return shown;
    };
    const auto gem = [this] { return Find<MeshRenderer>("Gem/Look/Cluster").GetModel().Get(); };

    // The boiler and the chest take six hits, the crystal five.
    std::set<const Model*> broken;
    for (int hits = 1; hits <= 5; ++hits) {
        hitAll();
        // The fifth hit leaves the crystal without a model, so only the first four are collected.
        if (hits < 5) broken.insert(gem());
    }
    EXPECT_EQ(broken.size(), 4) << "a mesh of its own after each hit";
    EXPECT_EQ(gem(), nullptr) << "an empty crystal is gone";
    EXPECT_EQ(beans(), "o.....") << "each hit takes the bean at the new health's place";
    EXPECT_TRUE(isLidAt(-108));

    // The last hit empties them: the vapour goes at once, the potion sinks at 2 a second, the lid shuts.
    RunFor(1);
    const float sinking = potionHeight();
    hitAll();
    EXPECT_FALSE(Find("Boiler/Look/Potion/Vapour").IsActive());
    EXPECT_EQ(beans(), "......");
    RunFor(0.05);
    // In 0.05 s at 2 a second the potion sinks by 0.1.
    EXPECT_NEAR(potionHeight(), sinking - 0.1f, 0.01f);
    RunFor(1);
    // The lowest level. The full one, 1.76, is 0.7 higher, which takes 0.35 s at most, so a second
    // is enough.
    EXPECT_NEAR(potionHeight(), 1.06f, 0.001f);
    EXPECT_TRUE(isLidAt(0));

    RunFor(6);
    EXPECT_TRUE(Find("Boiler/Look/Potion/Vapour").IsActive());
    EXPECT_NEAR(potionHeight(), 1.76f, 0.001f);
    EXPECT_EQ(beans(), "oooooo");
    EXPECT_TRUE(isLidAt(-108));
    EXPECT_NE(gem(), nullptr);
    EXPECT_FALSE(broken.contains(gem())) << "whole again";
    EXPECT_THAT(Find("Gem/Look/Cluster").LocalScale(), IsNear(Vec3(1)));
}

TEST_F(Resources, ASourceAboveTheWandsLevelOnlySaysSo) {
    Boot("- {name: Gem, template: Crystal, position: [0, 0, 3], with: {id: 1, wandLevel: 2}}");
    RunFor(1);
    EXPECT_THAT(Texts(), testing::Contains("you need level 2"));
    EXPECT_EQ(Find<GameResourceSourceBehaviour>("Gem").Health(), 5);

    // The new level counts at once, without a reboot, and the player standing there starts to hit.
    Save().PlayerData.WandLevel.SetValue(2);
    RunFor(4);
    EXPECT_EQ(Total(Crystal), 5 + 3);
}

TEST_F(Resources, PerksRaiseWhatAnItemIsWorthButNotAKey) {
    // Set before the boot, so the game starts with the perks. An ordinary item is worth 1 + 0.25,
    // so 2 books make 2.5. One from an advertisement is worth 1 + 2, so 2 beans make 6, without
    // the 0.25 on top.
    preparedSave.PlayerData.AddToPerkSum(LevelUpPerks::ExtraDrop, 0.25f);
    preparedSave.PlayerData.AddToPerkSum(LevelUpPerks::ExtraRVDrop, 2);
    Boot("[]");
    Drop(Book, 2);
    Drop(Bean, 2, true);
    Drop(Key, 1);
    // The items are still in the air.
    EXPECT_EQ(Total(Book), 0);
    RunFor(2);
    EXPECT_EQ(Total(Book), 2.5f);
    EXPECT_EQ(Total(Bean), 6);
    EXPECT_EQ(SavedTotal(WrittenSave(), Key), 1) << "a key is saved at once";

    PlayerResourcesHolder& holder = *PlayerResourcesHolder::Instance();
    // A refused spend takes nothing: of 2.5 books, 3 cannot be paid, 2 can, and the 0.5 left does
    // not cover 1.
    EXPECT_FALSE(holder.TrySpend(Book, 3));
    EXPECT_TRUE(holder.TrySpend(Book, 2));
    EXPECT_FALSE(holder.TrySpend(Book, 1));
    EXPECT_EQ(SavedTotal(Save(), Book), 0.5f);
}

TEST_F(Resources, QuickGainsRiseInPitchAndASpendOrAPauseStartsTheStepAgain) {
    Boot("[]");
    const SoundEmitter& sound = Find<SoundEmitter>("ItemSound");
    PlayerResourcesHolder& holder = *PlayerResourcesHolder::Instance();
    const auto pitchAfter = [&](const std::function<void()>& change) {
        // Waits for silence first, because a change during a sound does not alter its pitch. A
        // lambda that returns a value cannot use ASSERT, hence EXPECT.
        EXPECT_TRUE(RunUntil([&] { return !sound.IsPlaying(); }));
        change();
        return sound.FirstParameter();
    };
    const auto gain = [] { Give(Book, 1); };
    const auto spend = [&] { holder.TrySpend(Book, 1); };

    const float lowest = pitchAfter(gain);
    EXPECT_EQ(pitchAfter(gain), lowest + 0.5f);
    Give(Book, 1);
    EXPECT_EQ(sound.FirstParameter(), lowest + 0.5f) << "a sound still playing is not raised";
    // Only half a step above the last sound: the gain that fell into it added no step of its own.
    EXPECT_EQ(pitchAfter(gain), lowest + 1);
    // Gains and spends each have a streak of their own kind, and changing from one to the other
    // starts at the bottom. The four gains so far cover both spends.
    EXPECT_EQ(pitchAfter(spend), lowest);
    EXPECT_EQ(pitchAfter(spend), lowest + 0.5f);
    EXPECT_EQ(pitchAfter(gain), lowest);
    RunFor(3);
    EXPECT_EQ(pitchAfter(gain), lowest) << "the streak ends two seconds or so after its last sound";
}

TEST_F(Resources, AWhirlTakesSevenTenthsOfItsSpeedAndReportsTheLastJoinedFirstWhileItStillCounts) {
    Boot(R"(
- {name: Vortex, position: [9, 0, 9], ResourceTornadoAbsorber: {_absorbSpeed: 2}}
- {name: A, template: FlyingItem, position: [12, 0, 9], with: {kind: Egg, model: EggItem}}
- {name: B, template: FlyingItem, position: [12, 0, 9], with: {kind: Egg, model: EggItem}})");
    auto& whirl = Find<ResourceTornadoAbsorber>("Vortex");
    std::string arrivals;
    whirl.ItemAbsorbed.Subscribe(owner, [&](AbsorbingGameResource& item) {
        // The count is read inside the event, so "B2" means that B, added last, is reported first
        // and is still among the two.
        arrivals += fmt::format("{}{} ", item.GetNode().Name(), whirl.AbsorbingItemsCount());
    });
    for (const char* item : {"A", "B"}) whirl.AddItemToAbsorb(Find<AbsorbingGameResource>(item));
    // _absorbSpeed acts as a time here: seven tenths of 2 are 1.4 s, which lies between the checks
    // at 1.35 and 1.5 s.
    RunFor(1.35);
    EXPECT_EQ(arrivals, "");
    RunFor(0.15);
    EXPECT_EQ(arrivals, "B2 A1 ");
    EXPECT_EQ(whirl.AbsorbingItemsCount(), 0);
    EXPECT_THAT(Find("A").Position(), IsNear({9, 0, 9}));
}

TEST_F(Resources, ItemsInFlightAreCreditedOnceAtAPauseALevelChangeAndAQuit) {
    Boot("[]");
    Drop(Book, 3);
    Do("background");
    EXPECT_EQ(SavedTotal(WrittenSave(), Book), 3);
    Do("foreground");
    // Lets the flight that was credited early run out, which must not add the three books again.
    RunFor(2);
    EXPECT_EQ(Total(Book), 3);

    Drop(Book, 4);
    EnterLevel(LevelType::Test);
    EXPECT_EQ(Total(Book), 7);

    Drop(Book, 5);
    Reboot();
    // The 7 from before and the 5 that were in flight at the quit.
    EXPECT_EQ(Total(Book), 12);
}

TEST_F(Resources, LyingItemsArePickedUpOneByOneAndNeverTakenFromAWhirl) {
    Boot(R"(
- {name: A, template: LyingItem, position: [9, 0, 0], with: {kind: Egg, model: EggItem}}
- {name: B, template: LyingItem, position: [9, 0, 0], with: {kind: Egg, model: EggItem}})");
    int pickUps = 0;
    Player().PickedUpResource.Subscribe(owner, [&] { ++pickUps; });
    for (const char* name : {"A", "B"}) {
        // These items come from the scene text, and the test itself switches them off when they
        // are done.
        Find<AbsorbingGameResource>(name).OnDespawn.Subscribe(
            owner, [](AbsorbingGameResource& item) { item.GetNode().SetActive(false); });
    }
    Player().GetNode().SetPosition({8, 0, 0});
    ASSERT_TRUE(RunUntil([&] { return pickUps > 0; }));
    // Both lie in the same place and come within reach together, yet the first pick-up takes only
    // one.
    EXPECT_EQ(pickUps, 1);

    // In flight they leave the collector and enter it again.
    RunFor(3);
    EXPECT_EQ(pickUps, 2);
    EXPECT_EQ(Total(Egg), 2);
}

} // namespace
} // namespace game
