/*
 * Steps the physics by hand and checks what the two sides of a trigger pair hear when it begins,
 * lasts and ends. An Ear on a node notes what it hears; a test moves, switches or reshapes
 * something, calls Tick and compares what Take returns, in exact order. A change is heard at a
 * step, not when it is made, so a step has to come between the change and the check.
 */
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Notes "+Name" for an entry and "-Name" for an exit.
class Ear final : public Component {
public:
    // Empties the list as it hands it over, so a check sees just what came since the last Take.
    std::vector<std::string> Take() { return std::exchange(heard, {}); }

    int stays = 0;
    Callback<void()> onEnter = [] {};

private:
    // The note is made before the hook runs, so a hook that throws still leaves its entry.
    void OnTriggerEntered(Collider& other) override {
        heard.push_back("+" + other.GetNode().Name());
        onEnter();
    }
    void OnTriggerStayed(Collider&) override { ++stays; }
    void OnTriggerExited(Collider& other) override { heard.push_back("-" + other.GetNode().Name()); }

    std::vector<std::string> heard;
};

class Triggers : public EngineTest {
protected:
    /// The walker starts inside the zone, and both have heard so.
    void LoadWalkerInZone() {
        Load(R"(
- {name: Zone, layer: Zone, BoxCollider: {size: 4, isTrigger: true}}
- name: Cart
  children: [{name: Walker, layer: Player, SphereCollider: {}}]
)");
        zone = &Listen("Zone");
        walker = &Listen("Walker");
        Tick();
        EXPECT_THAT(zone->Take(), ElementsAre("+Walker"));
        EXPECT_THAT(walker->Take(), ElementsAre("+Zone"));
    }

    Ear& Listen(std::string_view name) { return Find(name).AddComponent<Ear>(); }
    void Tick(int steps = 1) {
        while (steps-- > 0) Physics::Step();
    }

    Ear* zone = nullptr;
    Ear* walker = nullptr;
};

TEST_F(Triggers, StayEveryStepAndFollowPlacementAndParents) {
    LoadWalkerInZone();
    // Switching the Ear off does not stop its messages: a second of steps still counts about 50
    // stays.
    zone->SetEnabled(false);
    RunFor(1);
    EXPECT_NEAR(zone->stays, 50, 1);

    // Their boxes still overlap here, but the ball is 0.57 from the edge.
    Find("Walker").SetPosition({2.4f, 0, 2.4f});
    Tick();
    EXPECT_THAT(zone->Take(), ElementsAre("-Walker"));
    // The parent's shift brings the ball to 2.3, 2.3. That is 0.3 from the zone's corner on both
    // axes, so 0.42 away and touching again.
    Find("Cart").SetPosition({-0.1f, 0, -0.1f});
    Tick();
    EXPECT_THAT(zone->Take(), ElementsAre("+Walker"));
    EXPECT_THAT(walker->Take(), ElementsAre("-Zone", "+Zone"));
}

// Whoever is switched off hears nothing of its own exit, be it one collider or a whole node.
TEST_F(Triggers, OnlyTheOtherSideHearsOfASwitchingOff) {
    LoadWalkerInZone();
    Find<Collider>("Walker").SetEnabled(false);
    Tick();
    EXPECT_THAT(zone->Take(), ElementsAre("-Walker"));
    EXPECT_THAT(walker->Take(), IsEmpty());

    Find<Collider>("Walker").SetEnabled(true);
    Tick();
    Find("Zone").SetActive(false);
    Tick();
    EXPECT_THAT(zone->Take(), ElementsAre("+Walker"));
    EXPECT_THAT(walker->Take(), ElementsAre("+Zone", "-Zone"));
}

// Both switches fall between two steps, so the pair touches at either one. The zone must still
// hear an end and a new beginning.
TEST_F(Triggers, OffAndOnBetweenTwoStepsEntersAnew) {
    LoadWalkerInZone();
    Find("Walker").SetActive(false);
    Find("Walker").SetActive(true);
    Tick();
    EXPECT_THAT(zone->Take(), ElementsAre("-Walker", "+Walker"));
    EXPECT_THAT(walker->Take(), ElementsAre("+Zone"));
}

TEST_F(Triggers, ADestroyedColliderExitsOnce) {
    LoadWalkerInZone();
    Find("Cart").Destroy();
    RunFor(0.1);
    EXPECT_THAT(zone->Take(), ElementsAre("-Walker"));
}

TEST_F(Triggers, UnloadingTheSceneRaisesNoExits) {
    struct Alarm final : Component {
        void OnTriggerExited(Collider&) override { ADD_FAILURE() << "heard an exit"; }
    };
    LoadWalkerInZone();
    Find("Zone").AddComponent<Alarm>();
    Find("Walker").AddComponent<Alarm>();
    Load("[{name: Empty}]");
    Tick();
}

// Tile and Walker overlap, but at first neither is a trigger. Item is one, yet hears just Basket,
// as its layer touches neither Player nor Fence. Moved to Zone it loses Basket and gains Walker,
// the exit being heard first.
TEST_F(Triggers, NeedATriggerAndLayersThatTouch) {
    Load(R"(
- {name: Tile, layer: Fence, BoxCollider: {size: 4}}
- {name: Walker, layer: Player, CapsuleCollider: {}}
- {name: Item, layer: Item, SphereCollider: {isTrigger: true}}
- {name: Basket, layer: Collector, SphereCollider: {isTrigger: true}}
)");
    Ear& tile = Listen("Tile");
    Ear& item = Listen("Item");
    Tick();
    EXPECT_THAT(tile.Take(), IsEmpty());
    EXPECT_THAT(item.Take(), ElementsAre("+Basket"));

    Find<Collider>("Tile").SetTrigger(true);
    Find("Item").SetLayer(Layer::Named("Zone"));
    Tick();
    EXPECT_THAT(tile.Take(), ElementsAre("+Walker"));
    EXPECT_THAT(item.Take(), ElementsAre("-Basket", "+Walker"));
}

TEST_F(Triggers, FollowScaleThroughZeroAndRadius) {
    LoadWalkerInZone();
    Find("Walker").SetPosition({2, 0, 0});
    // At scale 0 the box is a point 2 away from the ball. At 0.7 it reaches 1.4, which leaves a
    // gap of 0.6 that a radius of 0.7 closes.
    Find("Zone").SetLocalScale(0);
    Tick();
    EXPECT_THAT(zone->Take(), ElementsAre("-Walker"));
    Find("Zone").SetLocalScale(0.7f);
    Tick();
    EXPECT_THAT(zone->Take(), IsEmpty());
    Find<SphereCollider>("Walker").SetRadius(0.7f);
    Tick();
    EXPECT_THAT(zone->Take(), ElementsAre("+Walker"));
}

// The spell jumps from 0 to 9 in one step, past Near at 3 and Far at 6. Near stands 0.25 off the
// line, within the joint radius of 0.2 + 0.1, and the hook switches the spell off there.
TEST_F(Triggers, ASweptSpellStrikesOnlyTheFirstThingThatItPasses) {
    Load(R"(
- {name: Far, layer: Enemy, position: [0, 0, 6], CapsuleCollider: {radius: 0.2}}
- {name: Near, layer: Enemy, position: [0.25, 0, 3], CapsuleCollider: {radius: 0.2}}
- {name: Spell, layer: Spell, SphereCollider: {radius: 0.1, isTrigger: true, swept: true}}
)");
    Node& spell = Find("Spell");
    Ear& ear = Listen("Spell");
    Ear& far = Listen("Far");
    ear.onEnter = [&spell] { spell.SetActive(false); };
    spell.SetPosition({0, 0, 9});
    Tick(2);
    EXPECT_THAT(ear.Take(), ElementsAre("+Near"));
    EXPECT_THAT(far.Take(), IsEmpty());

    // Taken from its pool again, it does not sweep the way back.
    spell.SetPosition({0, 0, 0});
    spell.SetActive(true);
    Tick();
    EXPECT_THAT(ear.Take(), IsEmpty());

    ear.onEnter = [] {};
    // At 4 the ball is already clear of Near, so the entry can come only from the sweep, and the
    // next step brings the exit.
    spell.SetPosition({0, 0, 4});
    Tick(2);
    EXPECT_THAT(ear.Take(), ElementsAre("+Near", "-Near"));
}

TEST_F(Triggers, AHookThatThrowsEndsAlone) {
    LoadWalkerInZone();
    zone->onEnter = [] { throw std::runtime_error("broken hook"); };
    // Joins while the pair already touches, so its first note is an exit with no entry before it.
    Ear& second = Listen("Zone");
    Find("Walker").SetActive(false);
    Find("Walker").SetActive(true);
    Tick();
    ExpectError("broken hook");
    EXPECT_THAT(second.Take(), ElementsAre("-Walker", "+Walker"));
}

} // namespace
} // namespace engine
