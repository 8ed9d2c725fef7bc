/*
 * Times a generated level in four ways: standing still, with a busy player, being loaded, and
 * being searched for a path. Each benchmark makes its own application and defines the level's text
 * before loading it by name. The first two measure whole frames, while the other two time a single
 * call and run no frames.
 */
#include "FrameBench.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/CharacterMover.h"

namespace engine {
namespace {

constexpr int TileCount = 20;
constexpr float TileSize = 12;
constexpr int ItemCount = 100;

Vec3 TileCenter(int tile) {
    // Lays the tiles out in rows of five, with integer division giving the row. Tile 7 is in
    // column 2 of row 1, at (24, 0, 12), which is where the player starts.
    return Vec3(tile % 5, 0, tile / 5) * TileSize;
}

/// Twenty open tiles of 16 colliders each, the player, and a hundred resources in flight: about 430 volumes.
void DefineLevel() {
    std::string level = R"(Level:
  - {NavMesh: {floors: Ground, walls: [Wall, Source]}}
  - name: Player
    layer: Player
    position: [24, 0, 12]
    CharacterMover: {}
    NavObstacle: {radius: 0.5}
    children:
      - {layer: Sensor, SphereCollider: {radius: 6, isTrigger: true}}
      - {layer: Sensor, SphereCollider: {radius: 4, isTrigger: true}}
      - {layer: Collector, SphereCollider: {radius: 2, isTrigger: true}}
  - name: Items
    layer: Item
    children:
)";
    // Must come before the tiles: the text so far ends inside the children of Items, and a tile's
    // lesser indentation closes that list.
    for (int i = 0; i < ItemCount; ++i) level += "      - {SphereCollider: {radius: 0.2, isTrigger: true}}\n";
    for (int tile = 0; tile < TileCount; ++tile) {
        level += fmt::format(R"(  - position: [{}, 0, {}]
    layer: Fence
    BoxCollider: {{center: [0, 2, 0], size: [12, 4, 12], isTrigger: true}}
    NavObstacle: {{}}
    children:
      - {{layer: Ground, BoxCollider: {{center: [0, -0.5, 0], size: [12, 1, 12]}}}}
      - {{layer: Zone, position: [0, 1, 2], BoxCollider: {{size: 2, isTrigger: true}}}}
      - layer: Enemy
        position: [1, 0, 0]
        CapsuleCollider: {{center: [0, 1, 0]}}
        NavAgent: {{}}
        children: [{{layer: Zone, SphereCollider: {{radius: 6, isTrigger: true}}}}]
)",
                             TileCenter(tile).x, TileCenter(tile).z);
        // The props stand 4 units from the tile's center, since the collider is offset and the
        // node only turns. Prop 2 of tile 3 is turned by 2 * 20 + 3 * 7 = 61 degrees. Even props
        // are walls and odd ones sources, six and five to a tile.
        for (int prop = 0; prop < 11; ++prop) {
            level += fmt::format("      - {{rotation: [0, {}, 0], layer: {}: {{center: [0, 0.5, 4]}}}}\n",
                                 prop * 20 + tile * 7, prop % 2 ? "Source, CapsuleCollider" : "Wall, BoxCollider");
        }
    }
    Global<ContentLibrary>().Define(Scene::Folder, level, "bench.yaml");
}

/// Walks the player in circles, flies the items at it, and keeps some enemies chasing it.
class Bustle final : public Component {
public:
    // Keeps the first agents found. The count must not exceed the level's twenty, since a larger
    // one would add empty references that OnFrame goes through.
    explicit Bustle(int chasers) : agents(Scene::FindAll<NavAgent>()) { agents.resize(chasers); }

private:
    void OnFrame() override {
        const auto frame = static_cast<int>(Time::Frame());
        // The heading turns by one degree a frame, so an unhindered walk closes its circle after
        // 360 frames.
        RequireComponent<CharacterMover>().Move(AngleAxis(frame, axis::Up) * axis::Forward * 0.1f);
        const Vec3 player = GetNode().Position();
        for (int i = 0; i < ItemCount; ++i) {
            // Each item counts down from 59 to 0 and starts again, one frame ahead of the item
            // before it. At frame 10, item 5 has 59 - 15 = 44 frames to go. At 0 it is switched
            // off for that one frame, so items keep leaving and entering the physics.
            const int framesToGo = 59 - (frame + i) % 60;
            Node& item = *items->Children()[i];
            item.SetPosition(player +
                             AngleAxis(i * 37, axis::Up) * Vec3(0, 0.05f, 0.1f) * static_cast<float>(framesToGo));
            item.SetActive(framesToGo > 0);
        }
        // All chasers ask for a new path in the same frame, twice in 60 frames, so the mean time
        // includes these bursts.
        if (frame % 30 != 0) return;
        for (const Ref<NavAgent>& agent : agents) agent->SetDestination(player);
    }

    Ref<Node> items = Scene::Find("Items");
    std::vector<Ref<NavAgent>> agents;
};

void QuietLevel(benchmark::State& state) {
    FrameBench bench;
    DefineLevel();
    Scene::LoadNow("Level");
    bench.Measure(state);
}

void BusyLevel(benchmark::State& state) {
    FrameBench bench;
    DefineLevel();
    Scene::LoadNow("Level");
    // Added after loading, because Bustle looks up the items and agents as it is constructed.
    Scene::Find("Player")->AddComponent<Bustle>(static_cast<int>(state.range()));
    bench.Measure(state);
}

void LoadAndBakeLevel(benchmark::State& state) {
    FrameBench bench;
    DefineLevel();
    for ([[maybe_unused]] auto iteration : state) Scene::LoadNow("Level");
}

void PathAcrossLevel(benchmark::State& state) {
    FrameBench bench;
    DefineLevel();
    Scene::LoadNow("Level");
    NavPath path;
    for ([[maybe_unused]] auto iteration : state) Navigation::FindPath(TileCenter(0), TileCenter(TileCount - 1), path);
    // Checked outside the timed loop, so that a search that fails early is not reported as a fast
    // one.
    if (!path.IsComplete()) state.SkipWithError("no way across");
}

BENCHMARK(QuietLevel)->Unit(benchmark::kMillisecond);
BENCHMARK(BusyLevel)->ArgName("chasers")->Arg(0)->Arg(6)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadAndBakeLevel)->Unit(benchmark::kMillisecond);
BENCHMARK(PathAcrossLevel)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace engine
