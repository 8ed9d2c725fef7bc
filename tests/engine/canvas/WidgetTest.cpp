/*
 * Drives the canvas widgets with simulated fingers, keys and text, and checks what they report and
 * where their parts end up. A test shows a small scene, subscribes to events, sends input and
 * compares the recorded results. Positions passed to input are screen pixels, whereas content
 * positions in the scroll test are canvas units, two to a pixel. Many checks depend on state left
 * by earlier steps in the same test, so the order of the steps matters.
 */
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasTest.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/canvas/widgets/Dropdown.h"
#include "engine/canvas/widgets/InputField.h"
#include "engine/canvas/widgets/Joystick.h"
#include "engine/canvas/widgets/ScrollView.h"
#include "engine/canvas/widgets/Slider.h"
#include "engine/canvas/widgets/Toggle.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class Widgets : public CanvasTest {
protected:
    // The name is captured by value because the handler runs long after this call has returned.
    void Watch(const std::string& button) {
        Find<Button>(button).OnClicked.Subscribe(owner, [this, button] { clicks.push_back(button); });
    }

    // Holds button names in the order of their clicks, so one list shows both who was clicked and
    // when.
    std::vector<std::string> clicks;
};

TEST_F(Widgets, AButtonClicksOnlyWhenTheFingerLiftsOnIt) {
    Show("{template: Button}");
    Watch("Button");
    // Three presses that must not count: one lifts elsewhere, one is cancelled, and one has its
    // button disabled before the lift.
    Press(Middle);
    Release({20, 20});
    Press(Middle);
    Input::QueueCancel();
    Step();
    Press(Middle);
    Find<Button>("Button").SetInteractable(false);
    Release(Middle);
    EXPECT_THAT(clicks, IsEmpty());

    Find<Button>("Button").SetInteractable(true);
    const Vec2 edge = Middle + Vec2(103, 0);
    Press(edge);
    // Holding for half a second does not spoil the click.
    RunFor(0.5);
    Release(edge);
    // The press is only queued, with no Step before the release, so even the quickest tap has to
    // count. With the held press before it, that makes two clicks.
    Input::QueuePress(Middle);
    Release(Middle);
    EXPECT_EQ(clicks.size(), 2u);
}

TEST_F(Widgets, AGroupsThreeSwitchesAreIndependent) {
    Show(
        "{name: Back, template: Button}, {name: Group, CanvasGroup: {alpha: 0}, children: [{name: Front, template: "
        "Button}]}");
    Watch("Back");
    Watch("Front");
    auto& group = Find<CanvasGroup>("Group");
    // At alpha 0 Front still takes the tap, which is where the first entry in clicks comes from,
    // yet Pressable leaves it out. Back stays covered and is not listed either.
    Tap(Middle);
    EXPECT_THAT(Pressable(), IsEmpty());

    group.SetAlpha(1);
    EXPECT_THAT(Pressable(), ElementsAre("Front"));
    // A group that is not interactable gets no click but still shields Back. Only switching off
    // its blocking of input lets the touch through.
    group.SetInteractable(false);
    Tap(Middle);
    EXPECT_THAT(Pressable(), IsEmpty());

    group.SetBlocksInput(false);
    Tap(Middle);
    EXPECT_THAT(Pressable(), ElementsAre("Back"));
    EXPECT_THAT(clicks, ElementsAre("Front", "Back"));
}

TEST_F(Widgets, AHandlerThatThrowsOrDestroysItselfLeavesTouchesWorking) {
    Show("{name: Back, template: Button}, {name: Front, template: Button}");
    Watch("Back");
    Find<Button>("Front").OnClicked.Subscribe(owner, [] { throw std::runtime_error("jammed"); });
    Tap(Middle);
    ExpectError("jammed");

    // Front disappears while the finger is on it. The release then falls on Back, which was never
    // pressed and must not click; the fresh tap afterwards gives its single click.
    Press(Middle);
    Find("Front").Destroy();
    Step();
    Release(Middle);
    Tap(Middle);
    EXPECT_THAT(clicks, ElementsAre("Back"));
}

TEST_F(Widgets, TheJoystickFollowsItsOwnFingerWhileAnotherTaps) {
    Show("{template: Button}, {template: Joystick}");
    Watch("Button");
    auto& stick = Find<Joystick>("Joystick");
    Press({100, 200});
    Move({130, 200});
    // A move of 30 pixels gives 0.5, so full deflection is reached at 60.
    EXPECT_THAT(Vec3(stick.Direction(), 0), IsNear({0.5f, 0, 0}));

    // Fingers 1 and 2 tap and drag elsewhere while the first still holds the stick. The stick must
    // answer to neither.
    Tap(Middle, 1);
    Press({400, 800}, 2);
    Move({400, 700}, 2);
    Release({400, 700}, 2);
    EXPECT_THAT(clicks, ElementsAre("Button"));
    Move({400, 600});
    // The offset from the press is (300, 400), of length 500. The direction is cut to length 1,
    // which gives (0.6, 0.8).
    EXPECT_THAT(Vec3(stick.Direction(), 0), IsNear({0.6f, 0.8f, 0}));

    // After a reset the finger still down no longer steers; a new press is needed.
    stick.Reset();
    Move({300, 600});
    EXPECT_EQ(stick.Direction(), Vec2());
    Release({300, 600});

    Press({100, 200});
    Move({100, 300});
    // Hiding the stick in mid-drag drops the direction, and the later move must not bring it back.
    stick.SetVisible(false);
    Move({100, 320});
    EXPECT_EQ(stick.Direction(), Vec2());
    EXPECT_FALSE(Find("Base").IsLive());
}

/// Notes what it hears, and lets the touch go on.
struct Listener final : Component, PressHandler, DragHandler {
    void OnPointerDown(const PointerEvent&) override { heard += "down "; }
    void OnDrag(const PointerEvent&) override { heard += "drag "; }
    void OnPointerUp(const PointerEvent&) override { heard += "up"; }
    // Returning true lets the same touch also reach what lies behind, here the joystick.
    bool LetsTouchesThrough() const override { return true; }

    std::string heard;
};

TEST_F(Widgets, AListenerHearsTheTouchesThatGoOnToTheJoystick) {
    Show("{name: Surface}, {template: Button}, {template: Joystick}");
    const auto& listener = Find("Surface").AddComponent<Listener>();
    // The button takes this tap, so the listener hears nothing of it and its record holds the
    // second touch alone.
    Tap(Middle);
    Press({100, 200});
    Move({100, 300});
    EXPECT_NEAR(Find<Joystick>("Joystick").Direction().y, 1, 0.001f);
    Release({100, 300});
    EXPECT_EQ(listener.heard, "down drag up");
}

TEST_F(Widgets, AButtonInTheWorldIsTouchedThroughTheCameraThatSeesIt) {
    Load(R"(
- {name: Eye, position: [0, 10, -10], rotation: [45, 0, 0], Camera: {}}
- template: Joystick
- {name: Sign, layer: UI, position: [2, 0, 1], scale: 0.01, Canvas: {space: World}, children: [{template: Button, with: {text: Go}}]})");
    Watch("Button");
    auto& camera = Find<Camera>("Eye");
    // At scale 0.01 this point lies 190 canvas units left of the sign's centre, still on the
    // button. The next one lies 230 units left and misses, so only one click is counted.
    const Vec2 onIt = camera.WorldToScreen({0.1f, 0.6f, 1});
    Tap(onIt);
    Tap(Vec2(camera.WorldToScreen({-0.3f, 0, 1})));
    EXPECT_EQ(clicks.size(), 1u);
    EXPECT_THAT(canvas::VisibleTexts(), ElementsAre("Go"));

    // Once the camera no longer draws the sign's layer, the sign can be neither seen nor touched.
    camera.layers = LayerMask::Of(Layer::Named("Map"));
    Tap(onIt);
    EXPECT_EQ(clicks.size(), 1u);
    EXPECT_THAT(canvas::VisibleTexts(), IsEmpty());
}

TEST_F(Widgets, AGroupKeepsExactlyOneToggleOn) {
    Show(R"({name: Free, template: Toggle, position: [0, 400, 0]},
            {name: Pair, ToggleGroup: {}, children: [{name: A, template: Toggle, with: {isOn: true}},
                                                     {name: B, template: Toggle, position: [300, 0, 0]}]})");
    std::string changes;
    for (const std::string name : {"Free", "A", "B"}) {
        Find<Toggle>(name).OnValueChanged.Subscribe(owner, [&, name](bool on) { changes += name + (on ? "+" : "-"); });
    }
    for (const char* name : {"B", "B", "Free", "Free"}) Tap(name);
    // B switches A off before it reports itself on. The second tap on B changes nothing, since the
    // group would be left without a choice, while Free goes on and off.
    EXPECT_EQ(changes, "A-B+Free+Free-");
    EXPECT_TRUE(Find("B/WhenOn").IsLive());
    EXPECT_FALSE(Find("A/WhenOn").IsLive());
}

TEST_F(Widgets, ASliderFollowsTheFingerAndStopsAtItsEnds) {
    Show("{template: Slider, with: {size: [508, 130]}, Slider: {min: 2, max: 10}}");
    std::vector<float> values;
    Find<Slider>("Slider").OnValueChanged.Subscribe(owner, [&](float value) { values.push_back(Round(value * 100)); });
    Press(Middle + Vec2(50, 0));
    // The middle is at x 270, so 50 pixels to the right puts the handle at 320.
    EXPECT_NEAR(RectOf("Handle").Center().x, 320, 0.01f);
    Move({530, 100});
    Move({539, 100});
    Move({0, 100});
    // From the middle value 6, 50 pixels add 2, giving 8. Both moves near the right edge stop at
    // 10, which is reported once, and the last one stops at 2.
    EXPECT_THAT(values, ElementsAre(800, 1000, 200));
}

TEST_F(Widgets, ADropdownOpensOverEverythingAndStaysOnTheScreen) {
    Show(R"({template: Dropdown, with: {options: [Oak, Ash]}, RectTransform: {anchor: bottom}},
            {template: Button, RectTransform: {anchor: top}})");
    Watch("Button");
    auto& dropdown = Find<Dropdown>("Dropdown");
    dropdown.AddOption("Elm");
    Tap("Dropdown");
    // The dropdown sits at the bottom, so its list is pushed up until it rests on the screen's
    // lower edge.
    EXPECT_NEAR(RectOf("List").position.y, 0, 0.01f);
    // While the list is open, a tap outside closes it and does not reach the button beneath.
    Tap("Button");
    EXPECT_THAT(clicks, IsEmpty());
    EXPECT_FALSE(Find("List").IsLive());

    Tap("Dropdown");
    Tap("Elm");
    EXPECT_EQ(dropdown.Value(), 2);
    EXPECT_THAT(canvas::VisibleTexts(), ElementsAre("Elm"));
}

TEST_F(Widgets, AFieldTakesCodePointsUpToItsLimitWhileItHasTheFocus) {
    Show("{template: InputField, with: {maxLength: 6, hint: Name}}");
    auto& field = Find<InputField>("InputField");
    std::string submitted;
    field.OnSubmit.Subscribe(owner, [&](const std::string& text) { submitted = text; });
    const auto type = [this](std::string_view text) { Input::QueueText(text), Step(); };
    // Without the focus, typed text is dropped and the hint remains.
    type("no");
    EXPECT_THAT(canvas::VisibleTexts(), ElementsAre("Name"));

    Tap(Middle);
    EXPECT_TRUE(Input::IsTyping());
    type(
        "<br>\n\xff"
        "éжxyz");
    // The line break and the invalid byte are dropped without using up the limit. The four
    // characters of the tag plus é and ж make six, so xyz is cut, and the tag is shown as typed.
    EXPECT_THAT(canvas::VisibleTexts(), ElementsAre("<br>éж"));
    Input::QueueKey(Key::Backspace);
    Input::QueueKey(Key::Enter);
    Step();
    // Backspace removes all of ж, not just one of its two bytes.
    EXPECT_EQ(submitted, "<br>é");

    Tap(Middle);
    // A tap off the field ends typing, so z is lost.
    Tap({10, 10});
    type("z");
    EXPECT_EQ(field.GetText(), "<br>é");
    EXPECT_FALSE(Input::IsTyping());
}

TEST_F(Widgets, AListDraggedByAButtonCoastsInAPausedGameAndSpringsBack) {
    Show("{template: ScrollRow}");
    for (int i = 0; i < 10; ++i) {
        Template::Load("Button").Instantiate(&Find("Content")).SetName(fmt::format("Item{}", i));
    }
    // With game time stopped, the coasting and springing back below must run on unscaled time.
    Time::SetScale(0);
    Step();
    Watch("Item0");
    Watch("Item2");
    auto& view = Find<ScrollView>("ScrollRow");
    const Node& content = Find("Content");
    // The window is 380 pixels wide, so centred on 270 it ends at 460. Item2 would lie under 535
    // but is clipped, and must not be clicked.
    Tap({535, 480});
    EXPECT_THAT(Pressable(), ElementsAre("Item0", "Item1"));

    // The press starts on Item0 and the moves turn it into a drag of the list. 120 pixels to the
    // left make 240 units, and the release gives no click.
    for (int x = 280; x >= 160; x -= 20) x == 280 ? Press({x, 480}) : Move({x, 480});
    EXPECT_NEAR(content.LocalPosition().x, -240, 0.01f);
    Release({160, 480});
    RunFor(4);
    EXPECT_LT(content.LocalPosition().x, -600);
    EXPECT_EQ(view.Velocity(), Vec2());
    EXPECT_THAT(clicks, IsEmpty());

    // Ten items of 420 with eleven gaps of 20, behind a window of 760.
    view.SetHorizontalPosition(1);
    EXPECT_FLOAT_EQ(content.LocalPosition().x, -3660);
    EXPECT_THAT(Pressable(), Contains("Item9"));
    // Pulling on past the end moves the content beyond its limit of -3660, and letting go brings
    // it back exactly there.
    Press({400, 480});
    Move({100, 480});
    EXPECT_LT(content.LocalPosition().x, -3700);
    Release({100, 480});
    RunFor(2);
    EXPECT_FLOAT_EQ(content.LocalPosition().x, -3660);
}

} // namespace
} // namespace engine
