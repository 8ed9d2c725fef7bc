#include <algorithm>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasQueries.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/widgets/Dropdown.h"
#include "engine/canvas/widgets/InputField.h"
#include "engine/canvas/widgets/Slider.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "game/core/developer/DeveloperPanel.h"
#include "support/PlayTest.h"

namespace game {
namespace {

class DeveloperTools : public PlayTest {
protected:
    void OpenSettings() {
        Do("tap SettingsButton");
        RunFor(0.5);
    }
    /// 0 the sound switch, 1 the vibration switch.
    void Press(std::initializer_list<int> presses) {
        for (const int press : presses) Do(press == 0 ? "tap Sound" : "tap Vibration");
    }
    /// Through the secret presses and the code, as a tester does.
    void OpenTools() {
        OpenSettings();
        Press({0, 1, 0, 1, 0, 1});
        Do("tap QAKey");
        Do("tap Code");
        Do("type 9071");
        Do("tap Login");
        Do("tap CloseSettings");
        RunFor(1);
    }
    /// Puts a finger on the middle of a screen element and keeps it there this long; it is still down after.
    Vec2 Hold(std::string_view path, double seconds) {
        const Vec2 middle = canvas::ScreenRect(Find(path))->Center();
        EngineTest::Press(middle);
        RunFor(seconds);
        return middle;
    }
    static bool Shown(const std::vector<std::string>& texts, std::string_view text) {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    bool CodeScreenShown() { return Find("AccessWindow").IsActive(); }
    bool ToolsShown() { return Find("QA").RequireComponent<Canvas>().IsEnabled(); }
    static int Tickets() { return Get<ISaveLoadService>().RewardData().RewardTickets.Value(); }
};

TEST_F(DeveloperTools, TheSecretPressesAndTheCodeOpenTheConsoleWhoseCheatsAndLevelJumpWork) {
    Boot("[]");
    OpenSettings();
    // One wrong press in the middle keeps the progress.
    Press({0, 1, 0, 0, 1, 0, 1});
    Do("tap QAKey");
    ASSERT_TRUE(CodeScreenShown());

    // Exactly the code: a trailing blank is refused, and the text stays.
    Do("tap Code");
    Do("type 9071 ");
    Do("tap Login");
    EXPECT_TRUE(CodeScreenShown());
    EXPECT_FALSE(ToolsShown());
    EXPECT_EQ(Find("Code").RequireComponent<InputField>().GetText(), "9071 ");

    Find("Code").RequireComponent<InputField>().SetText("");
    Do("tap Code");
    Do("type 9071");
    Do("tap Login");
    EXPECT_FALSE(CodeScreenShown());
    ASSERT_TRUE(ToolsShown());

    Do("tap QAToggle");
    const std::vector<std::string> texts = Texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "SCENE NAME: Test_Scene"), texts.end());

    const int before = Tickets();
    Do("tap AddTickets");
    EXPECT_EQ(Tickets(), before + 10);
    Do("tap ClearTickets");
    EXPECT_EQ(Tickets(), 0);

    Do("tap AddResources");
    EXPECT_EQ(Total(GameResourceType::Book), 1000);
    Do("tap ClearResources");
    EXPECT_EQ(Total(GameResourceType::Book), 0);

    // The frame counter counts a second of frames at the game's 60 a second.
    Do("tap ShowFPS");
    RunFor(1.05);
    const std::vector<std::string> shown = Texts();
    EXPECT_NE(std::find(shown.begin(), shown.end(), "FPS: 60"), shown.end());

    const Dropdown& levels = Find("LevelChoice").RequireComponent<Dropdown>();
    ASSERT_EQ(levels.Options().size(), 11u);
    EXPECT_EQ(levels.Options()[3], "Castle");
    Do("tap LevelChoice");
    Do("tap Castle");
    EXPECT_EQ(levels.SelectedText(), "Castle");
    Do("tap LoadLevel");
    WaitUntilReady();
    EXPECT_EQ(Do("state")["level"].Text(), "Castle");
    // A new level starts with the tools hidden again.
    EXPECT_FALSE(ToolsShown());
}

TEST_F(DeveloperTools, TheHiddenKeyWithoutTheWholeSequenceOpensNothingAndStartsItOver) {
    struct Case {
        std::vector<int> presses;
        bool opens;
    };
    const Case cases[] = {
        {{0, 1, 0, 1, 0, 1}, true},
        {{0, 1, 0, 1, 0}, false},
        {{1, 1, 1, 1, 1, 1}, false},
        // After five matched presses a sound press does nothing, a vibration press arms.
        {{0, 1, 0, 1, 0, 0, 1}, true},
    };
    Boot("[]");
    for (const Case& c : cases) {
        EnterLevel(LevelType::Test);
        OpenSettings();
        // A stray press of the key first only starts the sequence over.
        Press({0, 1});
        Do("tap QAKey");
        for (const int press : c.presses) Press({press});
        Do("tap QAKey");
        EXPECT_EQ(CodeScreenShown(), c.opens) << c.presses.size();
        // The key always starts over: a second press opens nothing more.
        if (CodeScreenShown()) Do("tap CloseAccess");
        Do("tap QAKey");
        EXPECT_FALSE(CodeScreenShown());
    }
}

TEST_F(DeveloperTools, HoldingTheSettingsTitleFiveSecondsShowsTheCodeScreenOnlyWhileTheSettingsAreOpen) {
    // The game's settings window, and beside it a simple settings panel such as a level may hold.
    Boot(R"(
- {name: Opener, Canvas: {sortOrder: 46}, children: [{name: OpenPanel, template: Button, with: {text: Panel}}]}
- {name: SimpleSettings, template: SettingsPanel, with: {opener: OpenPanel}})");
    struct Case {
        const char* open;
        const char* title;
        const char* close;
    };
    const Case cases[] = {
        {"SettingsButton", "SettingsWindow/PanelTitle", "CloseSettings"},
        {"OpenPanel", "SimpleSettings/PanelTitle", "CloseSettingsPanel"},
    };
    for (const Case& c : cases) {
        Do(fmt::format("tap {}", c.open));
        RunFor(0.6);
        Release(Hold(c.title, 4.9));
        RunFor(1);
        EXPECT_FALSE(CodeScreenShown()) << c.title;

        // Still held when the five seconds are up.
        const Vec2 finger = Hold(c.title, 5.05);
        EXPECT_TRUE(CodeScreenShown()) << c.title;
        Release(finger);
        Do("tap CloseAccess");

        // A hold that starts while the settings fade out counts for nothing.
        Do(fmt::format("tap {}", c.close));
        Release(Hold(c.title, 5.5));
        EXPECT_FALSE(CodeScreenShown()) << c.title;
    }
}

TEST_F(DeveloperTools, InTheHubTheConsoleNamesItsSceneAndAChoiceThatNamesNoLevelLoadsTheWorkshop) {
    preparedSave.QuestsData.CinematicOnLevelAreComplete.Add(LevelType::Hub);
    Boot(LevelType::Hub);
    OpenTools();
    Do("tap QAToggle");
    EXPECT_TRUE(Shown(Texts(), "SCENE NAME: Hub_Scene"));

    Dropdown& levels = Find("LevelChoice").RequireComponent<Dropdown>();
    levels.AddOption("Nowhere");
    levels.SetValue(static_cast<int>(levels.Options().size()) - 1);
    Do("tap LoadLevel");
    WaitUntilReady();
    EXPECT_EQ(Do("state")["level"].Text(), "Test");
}

TEST_F(DeveloperTools, ThePerformanceTesterSwitchesTheSunsShadowsAndTheSkyAndDrawsInWholeTenths) {
    Boot();
    OpenTools();
    Do("tap PerfToggle");
    ASSERT_NE(Light::Sun(), nullptr);
    const Asset<Material> sky = Atmosphere::Current().sky;
    ASSERT_TRUE(sky);

    const auto color = [this](std::string_view name) { return Find(name).RequireComponent<Image>().GetColor(); };
    const Color green{0, 1, 0, 1};
    const Color red{1, 0, 0, 1};
    EXPECT_EQ(color("Shadows"), green);
    EXPECT_EQ(color("Skybox"), green);
    EXPECT_EQ(Find("Shadows/Label").RequireComponent<Text>().GetText(), "Shadows");

    Do("tap Shadows");
    EXPECT_FALSE(Light::Sun()->shadows);
    EXPECT_EQ(color("Shadows"), red);
    Do("tap Skybox");
    EXPECT_FALSE(Atmosphere::Current().sky);
    EXPECT_EQ(color("Skybox"), red);
    // Each switch is its own.
    EXPECT_FALSE(Light::Sun()->shadows);

    Do("tap Shadows");
    Do("tap Skybox");
    EXPECT_TRUE(Light::Sun()->shadows);
    EXPECT_EQ(Atmosphere::Current().sky, sky);
    EXPECT_EQ(color("Shadows"), green);
    EXPECT_EQ(color("Skybox"), green);

    Find("PerfResolution").RequireComponent<Slider>().SetValue(7.9f);
    EXPECT_TRUE(Shown(Texts(), "Resolution: 0.7"));
    EXPECT_FLOAT_EQ(Renderer::RenderScale(), 378.0f / 540);
}

TEST_F(DeveloperTools, TheDebugConsoleFollowsTheLogAndClosesFromEitherButton) {
    Boot();
    OpenTools();
    Do("tap LogToggle");
    ASSERT_TRUE(Find("ConsoleWindow").IsActive());

    Log::Info("A line just logged");
    Log::Warning("A warning just logged");
    RunFor(0.1);
    const std::vector<std::string> texts = Texts();
    EXPECT_TRUE(Shown(texts, "A line just logged"));
    ASSERT_TRUE(Shown(texts, "A warning just logged"));
    // Newest at the bottom, and a warning in a colour of its own.
    const Text* last = nullptr;
    const Text* info = nullptr;
    for (Node* line : Find("ConsoleLines/Viewport/Content").Children()) {
        if (!line->IsActive()) continue;
        last = &line->RequireComponent<Text>();
        if (last->GetText() == "A line just logged") info = last;
    }
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(last->GetText(), "A warning just logged");
    EXPECT_NE(last->GetColor(), info->GetColor());

    // Its own close button, then one press of the toggle opens it again.
    Do("tap CloseConsole");
    EXPECT_FALSE(Find("ConsoleWindow").IsActive());
    Do("tap LogToggle");
    EXPECT_TRUE(Find("ConsoleWindow").IsActive());
    Do("tap LogToggle");
    EXPECT_FALSE(Find("ConsoleWindow").IsActive());
}

TEST_F(DeveloperTools, TheDebugSceneLoaderZoneTakesThePlayerToItsLevel) {
    Boot(R"(
- name: Loader
  DebugSceneLoader: {triggerZone: Zone, levelType: Castle}
  children: [{name: Zone, layer: Zone, position: [6, 0, 0], SphereCollider: {radius: 1}, InvisiblePlayerTriggerZone: {}}])");
    PutPlayerAt({0, 0, 2});
    EXPECT_EQ(Do("state")["level"].Text(), "Test");
    PutPlayerAt({6, 0, 0});
    WaitUntilReady();
    EXPECT_EQ(Do("state")["level"].Text(), "Castle");
}

TEST_F(DeveloperTools, GizmosShowOnlyWhenSwitchedOnAndThoseKeptForASelectionOnlyWithAll) {
    Boot(R"(
- {name: Marker, position: [2, 1, 0], GizmoSphere: {}}
- {name: Loader, position: [-2, 1, 0], GizmoSphere: {onlyOnSelected: false, radius: 0.7, color: "#00ff00 0.4"}})");
    const auto ball = [this](std::string_view name) -> const Node* {
        const std::vector<Node*>& children = Find(name).Children();
        return children.empty() || !children[0]->IsLive() ? nullptr : children[0];
    };
    EXPECT_FALSE(ball("Marker"));
    EXPECT_FALSE(ball("Loader"));

    struct Case {
        const char* word;
        bool marker;
        bool loader;
    };
    const Case cases[] = {{"on", false, true}, {"all", true, true}, {"off", false, false}, {"on", false, true}};
    for (const Case& c : cases) {
        Do(fmt::format("gizmos {}", c.word));
        EXPECT_EQ(ball("Marker") != nullptr, c.marker) << c.word;
        EXPECT_EQ(ball("Loader") != nullptr, c.loader) << c.word;
    }
    // A ball of the given radius and colour, and the defaults: a quarter unit, opaque green.
    EXPECT_EQ(ball("Loader")->LocalScale(), Vec3(0.7f));
    EXPECT_EQ(ball("Loader")->RequireComponent<MeshRenderer>().GetColor(), (Color{0, 1, 0, 0.4f}));
    Do("gizmos all");
    EXPECT_EQ(ball("Marker")->LocalScale(), Vec3(0.25f));
    EXPECT_EQ(ball("Marker")->RequireComponent<MeshRenderer>().GetColor(), (Color{0, 1, 0, 1}));
}

} // namespace
} // namespace game
