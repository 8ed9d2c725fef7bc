/*
 * Draws small scenes and checks pixels at known world points, along with the number of triangles
 * drawn. Show loads a scene under a camera that looks straight down, and making a Picture draws a
 * frame and keeps its pixels, so Statistics read afterwards belongs to that picture. The scenes
 * use plain colours and simple angles, so that a shadow, a fog share or a blend can be worked out
 * beforehand. Shadows are reused between draws, so several tests depend on how often and in which
 * order they draw, and one more Picture can change what a later count sees.
 */
#include <map>

#include "engine/platform/Screen.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "support/EngineTest.h"
#include "support/Picture.h"

namespace engine {
namespace {

constexpr Color Red{1, 0, 0};
constexpr Color Green{0, 1, 0};
constexpr Color Blue{0, 0, 1};

/// Looks straight down on 20 by 20 units, at 10 pixels to the unit.
class RendererTest : public EngineTest {
protected:
    void Show(const std::string& nodes) {
        Screen::SetSize({200, 200});
        Load(R"(
- {name: Eye, position: [0, 20, 0], rotation: [90, 0, 0], Camera: {orthographic: true, background: black, layers: Default}}
)" + nodes);
    }
};

TEST_F(RendererTest, ShadowsFollowWhatMovesSettlesAndGoesAtEveryQuality) {
    for (int level = 0; level < Renderer::QualityLevels; ++level) {
        SCOPED_TRACE(level);
        Renderer::SetQualityLevel(level);
        Show(R"(
- {name: Sun, rotation: [45, 90, 0], Light: {color: white}, Atmosphere: {shadeColor: "#0000ff"}}
- {name: Floor, MeshRenderer: {model: {plate: 400}}}
- {name: Roof, position: [0, 4, 0], MeshRenderer: {model: {box: [2, 0.1, 2]}}}
- {name: Other, position: [0, 4, -6], MeshRenderer: {model: {box: [2, 0.1, 2]}}}
)");
        // The shade is pure blue, so shaded ground has hardly any red while lit white ground has
        // plenty.
        const auto isShaded = [](Vec3 point) { return Picture().AtWorld(point).r < 0.1f; };
        // The sun comes down at 45 degrees toward +x, so a roof 4 up throws its shadow 4 to the
        // side. The shadow has to hold in the first draw and in the later ones that reuse it.
        for (int draw = 0; draw < 5; ++draw) EXPECT_TRUE(isShaded({4, 0, 0})) << draw;
        EXPECT_GT(Picture().AtWorld({-4, 0, 0}).r, 0.85f);
        EXPECT_LE(Renderer::Statistics().triangles, 2 + 12 + 12 + 2) << "still shadows are not drawn again";

        // One caster moves and the other stays: the old shadow must go, the new one come, and that
        // of the other remain, all in the next picture.
        Find("Roof").SetPosition({0, 4, 5});
        EXPECT_FALSE(isShaded({4, 0, 0}));
        EXPECT_TRUE(isShaded({4, 0, 5}));
        EXPECT_TRUE(isShaded({4, 0, -6}));
        Find("Other").SetActive(false);
        EXPECT_FALSE(isShaded({4, 0, -6}));

        // Camera and roof go together to ground that was out of view, and the very first picture
        // there must have the shadow.
        Find("Eye").SetPosition({100, 20, 0});
        Find("Roof").SetPosition({100, 4, 0});
        EXPECT_TRUE(isShaded({104, 0, 0}));
        Light::Sun()->shadows = false;
        EXPECT_FALSE(isShaded({104, 0, 0}));
    }
}

TEST_F(RendererTest, ATravellingCameraKeepsItsShadowsWithoutDrawingThemAllAtOnce) {
    std::string scene = R"(
- {name: Sun, rotation: [45, 0, 0], Light: {color: white}, Atmosphere: {shadeColor: "#0000ff"}}
- {name: Floor, MeshRenderer: {model: {plate: 400}}}
)";
    // Beams of 2,400 triangles each, one behind the other.
    for (int i = 0; i < 20; ++i) {
        // Under this sun a beam at height h and z -h throws its shadow on z 0, so all twenty fall
        // on one line. Each lies at z -12 or beyond, outside the view, and is drawn for its shadow
        // alone.
        scene += fmt::format("- {{position: [0, {0}, -{0}], MeshRenderer: {{model: Beam}}}}\n", 12 + i);
    }
    Define(Model::Folder, "Beam: {box: 1, row: {count: 200, step: [1, 0, 0]}}");
    Show(scene);
    // Lets the shadows settle, so the loop measures travelling and not the first drawing.
    for (int draw = 0; draw < 3; ++draw) Renderer::Draw();
    for (float x = 0; x < 12; x += 0.1f) {
        Find("Eye").SetPosition({x, 20, 0});
        // Probes 1 unit inside the leading edge of the view, where ground without a drawn shadow
        // would show first.
        ASSERT_LT(Picture().AtWorld({x + 9, 0, 0}).r, 0.1f) << x;
        // All the beams together are 48,000 triangles, so no picture may draw more than a quarter
        // of them.
        ASSERT_LT(Renderer::Statistics().triangles, 12000) << x;
    }
}

TEST_F(RendererTest, SomethingMovingBesideATravellingCameraKeepsBothShadows) {
    // While no next sheet is drawn, the other one takes the copy that what moves is drawn over.
    std::string scene = R"(
- {name: Sun, rotation: [45, 0, 0], Light: {color: white}, Atmosphere: {shadeColor: "#0000ff"}}
- {name: Floor, MeshRenderer: {model: {plate: 400}}}
- {name: Bird, MeshRenderer: {model: {box: [2, 0.1, 2]}}}
)";
    for (int i = 0; i < 20; ++i) {
        scene += fmt::format("- {{position: [0, {0}, -{0}], MeshRenderer: {{model: Beam}}}}\n", 12 + i);
    }
    Define(Model::Folder, "Beam: {box: 1, row: {count: 200, step: [1, 0, 0]}}");
    Show(scene);
    for (int draw = 0; draw < 3; ++draw) {
        // A small shift before each draw keeps the bird among the things that move from the start.
        Find("Bird").SetPosition({-5, 4, draw * 0.01f});
        Renderer::Draw();
    }
    for (float x = 0; x < 24; x += 0.2f) {
        Find("Eye").SetPosition({x, 20, 0});
        Find("Bird").SetPosition({x - 5, 4, 0});
        const Picture picture;
        // The first point lies in the shadow of the beams, the second in that of the bird, 4 up
        // and so 4 toward +z. The third, on the other side of the bird, must stay lit.
        ASSERT_LT(picture.AtWorld({x + 9, 0, 0}).r, 0.1f) << x;
        ASSERT_LT(picture.AtWorld({x - 5, 0, 4}).r, 0.1f) << x;
        ASSERT_GT(picture.AtWorld({x - 5, 0, -4}).r, 0.85f) << x;
        ASSERT_LT(Renderer::Statistics().triangles, 12000) << x;
    }
}

TEST_F(RendererTest, ComingBackToAQualityDrawsAsItDidAtFirst) {
    Show(R"(
- {name: Sun, rotation: [45, 90, 0], Light: {color: white}, Atmosphere: {shadeColor: "#0000ff"}}
- {name: Floor, MeshRenderer: {model: {plate: 400}}}
- {name: Tower, position: [0, 4, 0], MeshRenderer: {model: {box: [4, 8, 4]}}}
)");
    // Its pictures are first made at the highest quality, whose picture takes only the multisampled one's colour.
    Renderer::SetQualityLevel(Renderer::QualityLevels - 1);
    // A first draw at another size, so that the pictures have to be made anew for 200 by 200.
    Screen::SetSize({100, 100});
    Renderer::Draw();
    Screen::SetSize({200, 200});
    std::map<int, Picture> first;
    for (int level = Renderer::QualityLevels - 1; level >= 0; --level) {
        Renderer::SetQualityLevel(level);
        // The Picture is made in place, and so drawn, by try_emplace; the level must be set before
        // it.
        const Picture& picture = first.try_emplace(level).first->second;
        EXPECT_GT(picture.AtWorld({0, 8, 0}).r, 0.85f) << "the tower's lit top hides the floor, at " << level;
        // The tower is 8 high and its side stands at 2, so its shadow reaches from there to 10.
        EXPECT_LT(picture.AtWorld({6, 0, 0}).r, 0.1f) << level;
    }
    // Comes to the levels from above and from below, so anything left over from the level before
    // would change some pixel.
    for (const int level : {1, 3, 0, 3, 1, 2}) {
        Renderer::SetQualityLevel(level);
        EXPECT_TRUE(Picture().pixels.pixels == first.at(level).pixels.pixels) << level;
    }
}

TEST_F(RendererTest, WhatIsPutInPlaceAtFirstSettlesAndOnlyWhatShadesTheViewIsDrawnAnew) {
    // The sun shines toward +x: the west box's shadow falls into view, the east one's away from it.
    Show(R"(
- {name: Sun, rotation: [45, 90, 0], Light: {color: white}, Atmosphere: {shadeColor: "#0000ff"}}
- {name: Floor, MeshRenderer: {model: {plate: 400}}}
- {name: Roof, position: [0, 9, 0], MeshRenderer: {model: {box: [2, 0.1, 2]}}}
- {name: West, position: [-11, 2, 0], MeshRenderer: {model: {box: 1}}}
- {name: East, position: [11, 2, 0], MeshRenderer: {model: {box: 1}}}
)");
    Renderer::Draw();
    // The roof moves once, after its first draw, and then rests. Its shadow goes from 9 to 4 and
    // must stay there while its neighbours keep moving.
    Find("Roof").SetPosition({0, 4, 0});
    for (int draw = 0; draw < 6; ++draw) {
        // Both boxes shift by 0.01 at every draw, so neither ever counts as settled. They stand at
        // 11, outside the 10 that the view reaches, so only their shadows could matter.
        Find("West").SetPosition({-11, 2, draw % 2 * 0.01f});
        Find("East").SetPosition({11, 2, draw % 2 * 0.01f});
        Renderer::Draw();
    }
    const Picture picture;
    EXPECT_LT(picture.AtWorld({-9, 0, 0}).r, 0.1f);
    EXPECT_LT(picture.AtWorld({4, 0, 0}).r, 0.1f);
    EXPECT_GT(picture.AtWorld({9, 0, 0}).r, 0.85f);
    // The sum has no 12 for the east box, whose shadow falls at 13.
    EXPECT_EQ(Renderer::Statistics().triangles, 2 + 12 + 12 + 2)
        << "the floor, the roof, the west box's shadow, the picture";
}

TEST_F(RendererTest, ALargeModelDrawsOnlyThePartsInView) {
    // 1,600 boxes and 400 see-through tiles between them over 40 by 40, turned a quarter about y.
    Define(Model::Folder, R"(
Field:
  shapes:
    - {box: 0.5, grid: {count: [40, 1, 40], step: 1}, color: "#ff0000", glow: 1}
    - {plate: 0.5, at: [1, 1, 1], grid: {count: [20, 1, 20], step: 2}, color: "#0000ff 0.5", glow: 1}
)");
    Show("- {name: Field, rotation: [0, 90, 0], MeshRenderer: {model: Field}}");
    // The first view lies wholly on the field. The second reaches past two of its edges, at x 20
    // and z -20, where the background must show.
    for (const Vec3& eye : {Vec3(0, 20, 0), Vec3(16, 20, -12)}) {
        SCOPED_TRACE(eye.x);
        Find("Eye").SetPosition(eye);
        const Picture picture;
        // All boxes together are 19,200 triangles, and fewer than half may be drawn, although a
        // view holds 400 boxes.
        EXPECT_LT(Renderer::Statistics().triangles, 1600 * 12 / 2);
        for (float x = -9.5f; x < 10; ++x) {
            for (float z = -9.5f; z < 10; ++z) {
                const Vec3 box(eye.x + x, 0, eye.z + z);
                const bool isOnField = std::abs(box.x) < 20 && std::abs(box.z) < 20;
                ASSERT_THAT(picture.AtWorld(box), IsColor(isOnField ? Red : Color::Black())) << x << ", " << z;
            }
        }
        // Tiles stand at even places between the boxes, and a quarter turn keeps them even, so one
        // lies under both eyes. Half of its blue over black gives 0.5.
        EXPECT_THAT(picture.AtWorld({eye.x, 1, eye.z}), IsColor({0, 0, 0.5f}, 0.05f));
    }
}

TEST_F(RendererTest, FogThickensWithDistanceAndDepthBeforeTheSky) {
    Show(R"(
- name: Air
  Atmosphere:
    sky: {shader: Sky, _SkyGradientTop: "#00ff00", _SkyGradientBottom: black}
    fog: {color: "#0000ff", start: 10, end: 30}
- name: Steps
  MeshRenderer: {model: {plate: 2, color: "#ff0000", row: {count: 3, step: [5, -12, 0]}}, material: Unlit}
)");
    // Without a background colour the camera shows the sky.
    Camera::Main()->background.reset();
    Atmosphere::Current().sky->SetColor("_SkyGradientBottom", Red);
    const Picture picture;
    // The plates lie 8, 20 and 32 below the eye. Fog from 10 to 30 therefore covers none, half and
    // all of them.
    EXPECT_THAT(picture.AtWorld({-5, 0, 0}), IsColor(Red));
    EXPECT_THAT(picture.AtWorld({0, 0, 0}), IsColor({0.5f, 0, 0.5f}));
    EXPECT_THAT(picture.AtWorld({5, 0, 0}), IsColor(Blue));
    // The sky keeps its own colours up to the edges of the picture, with none of the fog's blue.
    EXPECT_THAT(picture.At({100, 198}), IsColor(Green));
    EXPECT_THAT(picture.At({100, 1}), IsColor(Red));

    Atmosphere::Current().fog.heights = Vec2(13, 9);
    // By height the fog starts at 13 and is full at 9. The plate at 12 is a quarter of the way
    // down, so it takes a quarter of blue.
    EXPECT_THAT(Picture().AtWorld({-5, 0, 0}), IsColor({0.75f, 0, 0.25f}));
}

TEST_F(RendererTest, TheMapCameraTakesOverAndShowsItsOwnLayers) {
    Show(R"(
- {name: MapEye, active: false, position: [0, 9, 0], rotation: [90, 0, 0], Camera: {priority: 1, layers: Map}}
- {name: Land, MeshRenderer: {model: {plate: 4, color: "#00ff00"}, material: Unlit}}
- {name: Pin, layer: Map, position: [0, 1, 0], MeshRenderer: {model: {plate: 1, color: "#ff0000"}, material: Unlit}}
- {name: Far, position: [50, 0, 0], MeshRenderer: {model: {sphere: 1}}}
)");
    EXPECT_THAT(Picture().At({100, 100}), IsColor(Green));
    // The land needs 2. The sphere at 50 is out of view and the pin is on a layer that this camera
    // does not show.
    EXPECT_LE(Renderer::Statistics().triangles, 4) << "what is out of view is not drawn";
    Find("MapEye").SetActive(true);
    const Picture map;
    EXPECT_THAT(map.At({100, 100}), IsColor(Red));
    EXPECT_EQ(map.Count(Green), 0);
    // The map camera draws by its higher priority, yet the main camera remains the same one.
    EXPECT_EQ(Camera::Main(), &Find<Camera>("Eye"));
}

TEST_F(RendererTest, WithoutACameraTheFirstViewIsReadiedOnceUnseen) {
    Screen::SetSize({200, 200});
    Load(R"(
- {name: Sun, rotation: [45, 90, 0], Light: {color: white}, Atmosphere: {shadeColor: "#0000ff"}}
- {name: Land, MeshRenderer: {model: {plate: 40, color: "#00ff00"}, material: Unlit}}
- {name: Roof, position: [0, 4, 0], MeshRenderer: {model: {box: [2, 0.1, 2]}}}
- {name: Glass, position: [0, 6, 0], MeshRenderer: {model: {box: 1, color: "#ff000080"}}}
- {name: Eye, active: false, position: [0, 20, 0], rotation: [90, 0, 0], Camera: {orthographic: true, layers: Default}}
)");
    // A frame spends a bounded time on it, and the first ones also build the programs.
    int triangles = 0;
    for (int frame = 0; frame < 10; ++frame) {
        const Picture unseen;
        ASSERT_EQ(unseen.Count(Color::Black()), 200 * 200);
        // The work may be spread over the frames in any way, so only the sum is compared.
        triangles += Renderer::Statistics().triangles;
    }
    EXPECT_EQ(triangles, (2 + 12) + (2 + 12 + 12)) << "shadows (the glass casts none) and surfaces, once each";

    Find("Eye").SetActive(true);
    const Picture seen;
    // The view shown now is the one that was readied, and it must be complete in its first
    // picture.
    EXPECT_THAT(seen.AtWorld({-8, 0, -8}), IsColor(Green));
    EXPECT_GT(seen.AtWorld({0, 0, 0}).r, 0.5f) << "the glass over the roof";
}

TEST_F(RendererTest, AWorldThatLosesItsCameraStaysAsLastSeenUntilAnotherShows) {
    Show(R"(
- {name: Land, MeshRenderer: {model: {plate: 40, color: "#00ff00"}, material: Unlit}}
)");
    EXPECT_THAT(Picture().At({100, 100}), IsColor(Green));
    Find("Eye").SetActive(false);
    // With the land gone as well, green can only come from the picture that was drawn before.
    Find("Land").SetActive(false);
    EXPECT_THAT(Picture().At({100, 100}), IsColor(Green)) << "as a loading screen comes over it";
    Find("Eye").SetActive(true);
    EXPECT_THAT(Picture().At({100, 100}), IsColor(Color::Black()));
}

TEST_F(RendererTest, AMaterialIsSharedUntilARendererAsksForItsOwn) {
    Define(Material::Folder, "Paint: {shader: Unlit, swatches: [white, '#0000ff']}");
    Show(R"(
- {name: A, position: [-5, 0, 0], MeshRenderer: {model: {plate: 4}, material: Paint}}
- name: B
  scale: [-1, 1, 1]
  MeshRenderer: {model: {shapes: [{plate: 4, dye: true}, {plate: 4, at: [0, 0, 5]}]}, material: Paint}
)");
    // A asks for its own material before the shared one changes. The new offset picks the blue
    // swatch for B and must leave A red.
    Find<MeshRenderer>("A").SetColor(Red);
    Asset<Material>::Load("Paint")->SetTextureOffset("_BaseMap", {0.5f, 0});
    const Picture picture;
    EXPECT_THAT(picture.AtWorld({-5, 0, 0}), IsColor(Red));
    // The dyed plate takes its colour from the swatch while its neighbour stays white. The scale
    // of -1 must not turn either away from the camera.
    EXPECT_THAT(picture.AtWorld({0, 0, 0}), IsColor(Blue));
    EXPECT_THAT(picture.AtWorld({0, 0, 5}), IsColor(Color::White()));
}

TEST_F(RendererTest, SeeThroughThingsBlendFromFarToNear) {
    Show(R"(
- {name: Near, position: [0, 2, 0], MeshRenderer: {model: {plate: 4, color: "#ff0000 0.5", glow: 1}}}
- {name: Far, position: [0, 1, 0], MeshRenderer: {model: {plate: 4}, material: {shader: Unlit, _BaseColor: "#00ff00 0.5"}}}
- {name: Lid, position: [2, 3, 0], MeshRenderer: {model: {plate: 2, color: "#0000ff", glow: 1}}}
)");
    const Picture picture;
    // Far comes first and leaves half green on black. Near then halves that and adds half red. The
    // other order, which is that of the list, would give 0.25 red and 0.5 green.
    EXPECT_THAT(picture.AtWorld({0, 0, 0}), IsColor({0.5f, 0.25f, 0}));
    // The solid lid lies above both and must not be blended over, though see-through things are
    // also there.
    EXPECT_THAT(picture.AtWorld({1.5f, 0, 0}), IsColor(Blue));
}

TEST_F(RendererTest, DissolvingEatsAModelAway) {
    // The plate is wider than the view, so a black pixel is a hole and not ground beside it.
    Show("- {name: Vine, MeshRenderer: {model: {plate: 30}, material: Unlit}}");
    const auto holesAt = [this](float value) {
        Find<MeshRenderer>("Vine").OwnMaterial().SetFloat("_DissolveValue1", value);
        return Picture().Count(Color::Black(), 0.3f) / (200.0f * 200);
    };
    EXPECT_EQ(holesAt(0), 0);
    // The wide tolerance leaves the pattern free, while the ends at 0 and 1 have to be exact.
    EXPECT_NEAR(holesAt(0.5f), 0.5f, 0.3f);
    EXPECT_GT(holesAt(0.7f), holesAt(0.5f));
    EXPECT_EQ(holesAt(1), 1);
}

TEST_F(RendererTest, BonesAndTheBlendShapeMoveTheirShapesAlsoAfterASwap) {
    Define(Model::Folder, R"(
Arms: {plate: 1, at: [-4, 0, 0], bone: ArmL, mirror: x, color: "#ff0000", glow: 1}
Sleeves: {like: Arms, color: "#00ff00", morph: {at: [-2, 0, 0]}}
)");
    Show(R"(
- name: Figure
  position: [0, 0, 1]
  MeshRenderer: {model: Arms}
  children: [{name: ArmL, position: [-1, 0, 0]}, {name: ArmR, position: [1, 0, 0]}]
)");
    // The mirrored plate hangs on ArmR, 3 to the side of that joint. A quarter turn swings it to z
    // -3, and with the figure at z 1 it lands on 1, 0, -2.
    Find("ArmR").SetLocalRotation(Euler({0, 90, 0}));
    const Picture posed;
    EXPECT_THAT(posed.AtWorld({-4, 0, 1}), IsColor(Red));
    EXPECT_THAT(posed.AtWorld({1, 0, -2}), IsColor(Red));
    EXPECT_THAT(posed.AtWorld({4, 0, 1}), IsColor(Color::Black()));

    auto& figure = Find<MeshRenderer>("Figure");
    figure.SetModel(Asset<Model>::Load("Sleeves"));
    figure.SetBlendShapeWeight(100);
    // At full weight the morph moves the shapes 2 farther out, so the turned one is 5 from its
    // joint and lands at z -4. The turn was made before the swap and must still count.
    EXPECT_THAT(Picture().AtWorld({1, 0, -4}), IsColor(Green));

    Define(Model::Folder, "Tailed: {shapes: [{model: Arms}, {box: 1, bone: Tail}]}");
    // The figure has no node named Tail, and the error must name the bone that is missing.
    figure.SetModel(Asset<Model>::Load("Tailed"));
    ExpectError("Tail");
}

TEST_F(RendererTest, WaterMovesWithGameTime) {
    Show("- {name: Sea, MeshRenderer: {model: Sea, material: Water}}");
    const Picture before;
    // No game time passes between the two pictures, so they must match in every pixel.
    EXPECT_TRUE(Picture().pixels.pixels == before.pixels.pixels);
    RunFor(1);
    EXPECT_FALSE(Picture().pixels.pixels == before.pixels.pixels);
}

TEST_F(RendererTest, EdgesAreSmoothFromLevelOneAndCoarserAtALowRenderScale) {
    // Turned by 20 degrees, the edges cut across pixels, which is what makes smoothing visible.
    Show("- {name: Card, rotation: [0, 20, 0], MeshRenderer: {model: {plate: 10}, material: Unlit}}");
    const auto greysAt = [](int level, float scale) {
        Renderer::SetQualityLevel(level);
        Renderer::SetRenderScale(scale);
        const Picture picture;
        // Ten units are 100 pixels, so the card covers about 10,000 at every level and scale.
        EXPECT_NEAR(picture.Count(Color::White(), 0.5f), 100 * 100, 300);
        return picture.Count({0.5f, 0.5f, 0.5f}, 0.4f);
    };
    EXPECT_EQ(greysAt(0, 1), 0);
    EXPECT_GT(greysAt(1, 1), 200);
    EXPECT_GT(greysAt(3, 1), 200);
    // At a quarter of the scale one drawn pixel covers 4 by 4 on the screen, so the grey border
    // grows wider.
    EXPECT_GT(greysAt(3, 0.25f), 2 * greysAt(3, 1));
}

} // namespace
} // namespace engine
