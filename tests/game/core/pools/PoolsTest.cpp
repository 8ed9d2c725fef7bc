/*
 * Checks two families of pools: the game's pools of resource items, filled from a catalogue and
 * rebuilt for each level, and the template pools behind PoolManager and QueuePool. The resource
 * tests boot with a catalogue cut down to one kind, which makes a missing kind easy to ask for.
 * The template tests start from a stock of two copies. Many checks compare addresses, because that
 * tells a reused copy from a new one.
 */
#include "game/core/application/IStartupFactory.h"
#include "game/core/pools/IGamePoolService.h"
#include "game/core/pools/PoolObject.h"
#include "game/core/pools/QueuePool.h"
#include "support/GameTest.h"

namespace game {
namespace {

class ResourcePools : public GameTest {
protected:
    void BootWithOnly(std::string_view kind) {
        // Has to come before Boot, so that the game starts with this catalogue. In the format text
        // a doubled brace stands for a single one, and the kind goes in twice, for the entry and
        // for its item.
        Define("templates", fmt::format(R"(
GameResourceModelsPool:
  GameResourceModelsPool:
    scriptableGameResourceModels:
      - like: Armor
        gameResourceType: {0}
        absorbingGameResourceTemplate:
          {{name: Item, AbsorbingGameResource: {{gameResourceType: {0}, meshTransform: .}}}}
)",
                                        kind));
        Boot("[]");
    }

    static AbsorbingGameResource& Take(GameResourceType type) {
        return Get<IGamePoolService>().GetAbsorbingGameResource(type);
    }
    static std::size_t ItemCount(Search search) { return Scene::FindAll<AbsorbingGameResource>(search).size(); }
};

TEST_F(ResourcePools, KeepAHundredIdleItemsAndReuseTheLatest) {
    BootWithOnly("Bean");
    std::vector<Ref<AbsorbingGameResource>> items;
    // One more than the pool keeps idle. Returned in order, items 0 to 99 fill it and the last one
    // is destroyed.
    for (int i = 0; i < 101; ++i) items.emplace_back(Take(GameResourceType::Bean));
    EXPECT_EQ(ItemCount(Search::LiveOnly), 101u);

    for (const auto& item : items) item->Despawn();
    Step();
    EXPECT_EQ(ItemCount(Search::LiveOnly), 0u);
    EXPECT_EQ(ItemCount(Search::IncludeInactive), 100u);
    // The item returned last among those kept comes out first.
    EXPECT_EQ(&Take(GameResourceType::Bean), items[99].Get());

    // Item 98 would be next, but it is destroyed from outside while idle. The pool has to pass
    // over it and give 97 instead of a dead item.
    items[98]->GetNode().Destroy();
    Step();
    EXPECT_EQ(&Take(GameResourceType::Bean), items[97].Get());
}

TEST_F(ResourcePools, AreRebuiltForEachLevelFromTheSameCatalogue) {
    BootWithOnly("Bean");
    const Ref<GameResourceModelsPool> catalogue = Get<IStartupFactory>().GameResourceModelsPool();
    Take(GameResourceType::Bean).Despawn();

    EnterLevel(LevelType::Test);
    // The search includes inactive items, so the one returned before the change is really gone and
    // not just hidden.
    EXPECT_EQ(ItemCount(Search::IncludeInactive), 0u);
    EXPECT_EQ(Take(GameResourceType::Bean).GameResourceType(), GameResourceType::Bean);
    EXPECT_EQ(catalogue.Get(), &Get<IStartupFactory>().GameResourceModelsPool());
    // The catalogue has neither the kind asked for nor armor to stand in for it.
    EXPECT_THROW(Take(GameResourceType::Egg), ContentError);
}

TEST_F(ResourcePools, GiveUnpooledArmorForAKindThatTheCatalogueLacks) {
    BootWithOnly("Armor");
    AbsorbingGameResource& first = Take(GameResourceType::Egg);
    EXPECT_EQ(first.GameResourceType(), GameResourceType::Armor);
    first.Despawn();
    EXPECT_NE(&Take(GameResourceType::Egg), &first);
}

TEST_F(ResourcePools, BlameACatalogueThatLacksBothTheKindAndArmor) {
    BootWithOnly("Book");
    EXPECT_THROW(Take(GameResourceType::Egg), ContentError);
}

class TemplatePools : public EngineTest {
protected:
    TemplatePools() {
        Define("templates", "Spark: {PoolObject: {}}");
        Load(R"(
            - {name: Pools, PoolManager: {}, PoolGenerator: {pools: [{template: Spark, count: 2}]}}
            - {name: Hand, position: [1, 2, 3]}
        )");
        Step();
    }

    static PoolObject* Take() {
        return PoolManager::Instance()->ReuseObject<PoolObject>(Template::Load("Spark"), Vec3(5, 0, 0), Quat());
    }
};

TEST_F(TemplatePools, HandOutEachCopyOnceAndNeverGrow) {
    // Given a node instead of a position, the copy appears where that node is.
    PoolObject* held = PoolManager::Instance()->ReuseObject<PoolObject>(Template::Load("Spark"), Find("Hand"));
    EXPECT_THAT(held->GetNode().Position(), IsNear({1, 2, 3}));
    EXPECT_THAT(Take()->GetNode().Position(), IsNear({5, 0, 0}));
    // Both copies are out, and the pool gives null instead of making a third.
    EXPECT_EQ(Take(), nullptr);

    held->Destroy();
    // Destroy on a pooled copy puts it back, switched off, under its pool's node. The object lives
    // on, so the pointer stays good and the next Take returns it.
    EXPECT_EQ(held->GetNode().Path(), "Pools/Spark pool/Spark");
    EXPECT_FALSE(held->GetNode().IsActive());
    EXPECT_EQ(Take(), held);
}

TEST_F(TemplatePools, OnlyTheFirstDelayedReturnOfEachUseCounts) {
    // Keeps one copy out for the whole test, so that null from Take means the other is still in
    // use.
    Take();
    for (int use = 0; use < 2; ++use) {
        PoolObject* copy = Take();
        ASSERT_NE(copy, nullptr);
        copy->Destroy(2);
        copy->Destroy(1);
        RunFor(1.9);
        // Had the later, shorter delay counted, the copy would have been back after one second.
        // The second round repeats this with the same copy, so a return in one use must not block
        // that of the next.
        EXPECT_EQ(Take(), nullptr);
        RunFor(0.2);
        EXPECT_FALSE(copy->GetNode().IsActive());
    }
}

struct QueuedProbe final : Component {
    // Nothing in the test calls this, so the count shows what the pool itself does.
    void Initialize() { ++initializations; }
    int initializations = 0;
};

REGISTER_COMPONENT(QueuedProbe);

TEST_F(TemplatePools, AQueuePoolGrowsAndInitialisesEachCopyOnce) {
    Define("templates", "Probe: {QueuedProbe: {}}");
    // Starts with one copy, so the second GetItem has to make another.
    QueuePool<QueuedProbe> pool(Template::Load("Probe"), 1, true);
    QueuedProbe& first = pool.GetItem({}, {});
    EXPECT_NE(&pool.GetItem({}, {}), &first);

    pool.ReturnItem(first);
    EXPECT_EQ(&pool.GetItem({0, 4, 0}, {}), &first);
    EXPECT_TRUE(first.GetNode().IsActive());
    EXPECT_THAT(first.GetNode().Position(), IsNear({0, 4, 0}));
    // Still 1 after the second use: a copy is initialised when it is made, not each time it is
    // handed out.
    EXPECT_EQ(first.initializations, 1);
}

} // namespace
} // namespace game
