/*
 * Puts a fold-out and a window with sound and vibration switches into one scene and checks that
 * both follow the same stored settings. A press on any switch has to reach the save, the mixer or
 * the vibration, and every other switch on show, including those of the settings menu. The later
 * tests look at opening and closing: the window grows and then fades away, while the fold-out
 * fades both ways, and `IsOpened` changes with the press and not with the end of the animation.
 */
#include "engine/audio/Mixer.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "game/core/foundation/Taptic.h"
#include "game/ui/menu/BaseSettingsUI.h"
#include "game/ui/menu/PauseMenuUI.h"
#include "support/PlayTest.h"

namespace game {
namespace {

// The window finds its button by the name given as `opener`, so `OpenSettings` has to be the same
// in both places.
constexpr std::string_view Panels = R"([
    {name: Openers, Canvas: {}, children: [{name: OpenSettings, template: Button, RectTransform: {anchor: bottom, position: [0, 200]}}]},
    {name: FoldOut, template: SettingsFoldOut},
    {name: Window, template: SettingsPanel, with: {opener: OpenSettings}}])";

class SettingsPanels : public PlayTest {
protected:
    static SettingsData& Settings() { return Save().SettingsData; }
    // Static and built on `Scene::Find`, so that lambdas which capture nothing can call it.
    static bool Shows(std::string_view icon, std::string_view sprite) {
        return Scene::Find(icon)->RequireComponent<Image>().GetSprite() == Asset<Sprite>::Load(DataValue(sprite));
    }
    static PauseMenuUI& Menu() { return *Scene::FindAll<PauseMenuUI>().front(); }
    void BootWithPanels() { Boot(std::string(Panels)); }
};

TEST_F(SettingsPanels, APanelPutsTheSavedSoundAndVibrationInForceWhereItStarts) {
    // A scene of its own, with no settings menu to do it first.
    Define("scenes", "SettingsKit: " + std::string(Panels));
    Boot("[]");
    // Sound and vibration always differ, so a panel that mixed the two up would be noticed.
    for (const auto& [sound, vibration] : {std::pair{false, true}, std::pair{true, false}}) {
        Settings().SoundEnabled.SetValue(sound);
        Settings().VibrationEnabled.SetValue(vibration);
        // The engine is first set to the opposite of what is saved. With sound saved as off, the
        // mixer is unmuted at volume 1, and only the starting panels can bring it to muted and 0.
        Global<Mixer>().SetMuted(sound);
        Global<Mixer>().SetListenerVolume(sound ? 0 : 1);
        Taptic::SetTapticOn(!vibration);
        Do("scene SettingsKit");
        EXPECT_EQ(Global<Mixer>().IsMuted(), !sound);
        EXPECT_EQ(Global<Mixer>().ListenerVolume(), sound ? 1 : 0);
        EXPECT_EQ(Taptic::TapticOn(), vibration);
        for (const char* icon : {"PanelSound/Icon", "FoldSound/Icon"})
            EXPECT_TRUE(Shows(icon, sound ? "SoundIcon" : "SoundOffIcon")) << icon << " " << sound;
        for (const char* icon : {"PanelVibration/Icon", "FoldVibration/Icon"})
            EXPECT_TRUE(Shows(icon, vibration ? "VibrationIcon" : "VibrationOffIcon")) << icon << " " << vibration;
    }
}

TEST_F(SettingsPanels, EverySwitchOfTheSceneTellsWhatTheLastPressStored) {
    BootWithPanels();
    // Compares every place that tells a setting: the save, the engine, the menu's ticks and the
    // icons of both panels.
    const auto agree = [](bool sound, bool vibration) {
        EXPECT_EQ(Settings().SoundEnabled.Value(), sound);
        EXPECT_EQ(Settings().VibrationEnabled.Value(), vibration);
        EXPECT_EQ(Global<Mixer>().IsMuted(), !sound);
        EXPECT_EQ(Taptic::TapticOn(), vibration);
        EXPECT_EQ(Scene::Find("Sound/Check/Tick")->IsActive(), sound);
        EXPECT_EQ(Scene::Find("Vibration/Check/Tick")->IsActive(), vibration);
        for (const char* icon : {"PanelSound/Icon", "FoldSound/Icon"})
            EXPECT_TRUE(Shows(icon, sound ? "SoundIcon" : "SoundOffIcon")) << icon;
        for (const char* icon : {"PanelVibration/Icon", "FoldVibration/Icon"})
            EXPECT_TRUE(Shows(icon, vibration ? "VibrationIcon" : "VibrationOffIcon")) << icon;
    };
    agree(true, true);

    Do("tap FoldGear");
    RunFor(0.3);
    // The presses go round the fold-out, the menu and the window, so each switch has to turn over
    // a value that another one stored last.
    Do("tap FoldSound");
    agree(false, true);
    Do("tap FoldGear");
    RunFor(0.3);

    Menu().Show();
    RunFor(0.5);
    Do("tap Sound");
    Do("tap Vibration");
    agree(true, false);
    Menu().Hide();
    RunFor(0.5);

    Do("tap OpenSettings");
    RunFor(0.6);
    Do("tap PanelVibration");
    Do("tap PanelSound");
    agree(false, true);
}

TEST_F(SettingsPanels, TheWindowPopsOutOverItsShadeAndFadesAwayAndIsOpenedFollowsEachPress) {
    BootWithPanels();
    auto& panel = Find<SettingsPanelUI>("Window");
    Node& holder = Find("Window/Holder");
    const auto& shade = Find<Image>("Window/PanelShade");
    EXPECT_FALSE(panel.IsOpened());
    EXPECT_FALSE(holder.IsActive());

    Do("tap OpenSettings");
    EXPECT_TRUE(panel.IsOpened());
    EXPECT_TRUE(holder.IsActive());
    // Fully opaque from the first moment: opening is done by scale, and only closing fades.
    EXPECT_EQ(holder.RequireComponent<CanvasGroup>().Alpha(), 1);
    EXPECT_LT(holder.LocalScale().x, 0.6f);
    RunFor(0.25);
    EXPECT_GT(holder.LocalScale().x, 0.6f);
    // The shade is still darkening here, and reaches its 0.75 within the next 0.3 s.
    EXPECT_LT(shade.Alpha(), 0.7f);
    RunFor(0.3);
    EXPECT_FLOAT_EQ(holder.LocalScale().x, 1);
    EXPECT_FLOAT_EQ(shade.Alpha(), 0.75f);

    Do("tap CloseSettingsPanel");
    EXPECT_FALSE(panel.IsOpened());
    RunFor(0.25);
    // The window has to stay active while it fades, though `IsOpened` is already false. It is
    // switched off only at the end.
    EXPECT_TRUE(holder.IsActive());
    EXPECT_GT(holder.RequireComponent<CanvasGroup>().Alpha(), 0.1f);
    EXPECT_LT(holder.RequireComponent<CanvasGroup>().Alpha(), 0.9f);
    RunFor(0.3);
    EXPECT_FALSE(holder.IsActive());
    EXPECT_FALSE(shade.GetNode().IsActive());

    // Opened again while it fades away (the shade keeps touches from the opener meanwhile), it stays open.
    Do("tap OpenSettings");
    RunFor(0.6);
    Do("tap CloseSettingsPanel");
    RunFor(0.2);
    // The panel counts as closed since the press, so this toggle opens it. The fade that was under
    // way must not switch it off later.
    panel.TogglePanel();
    RunFor(1);
    EXPECT_TRUE(panel.IsOpened());
    EXPECT_TRUE(holder.IsActive());
    EXPECT_FLOAT_EQ(shade.Alpha(), 0.75f);
}

TEST_F(SettingsPanels, TheFoldOutFadesTheSwitchesItShowsInAndOutInAFifthOfASecond) {
    std::string nodes(Panels);
    const std::string_view plain = "{name: FoldOut, template: SettingsFoldOut}";
    // `plain` has to match the text in `Panels` character for character. If it were not found,
    // `replace` would throw for a position out of range.
    nodes.replace(nodes.find(plain), plain.size(),
                  "{name: FoldOut, template: SettingsFoldOut, SettingsUI: {showVibrationButton: false}}");
    Boot(nodes);
    auto& foldOut = Find<SettingsUI>("FoldOut");
    // The vibration switch is left out because this scene hides it, and it must stay inactive
    // throughout.
    const std::array<const Image*, 3> faded{&Find<Image>("FoldPlate"), &Find<Image>("FoldSound"),
                                            &Find<Image>("FoldSound/Icon")};
    const auto expectAlpha = [&faded](float alpha, float tolerance) {
        for (const Image* image : faded) EXPECT_NEAR(image->Alpha(), alpha, tolerance) << image->GetNode().Name();
    };
    EXPECT_FALSE(Find("FoldSound").IsActive());

    Do("tap FoldGear");
    EXPECT_TRUE(foldOut.IsOpened());
    EXPECT_TRUE(Find("FoldSound").IsActive());
    EXPECT_FALSE(Find("FoldVibration").IsActive());
    // Halfway through the fifth of a second, so about 0.5. After another 0.15 s the fade is over
    // and the value must be exact.
    RunFor(0.1);
    expectAlpha(0.5f, 0.1f);
    RunFor(0.15);
    expectAlpha(1, 0);

    Do("tap FoldGear");
    EXPECT_FALSE(foldOut.IsOpened());
    RunFor(0.1);
    expectAlpha(0.5f, 0.1f);
    // Still active halfway out, or the fade could not be seen. It goes inactive once it has faded
    // completely.
    EXPECT_TRUE(Find("FoldSound").IsActive());
    RunFor(0.15);
    expectAlpha(0, 0);
    EXPECT_FALSE(Find("FoldSound").IsActive());
    EXPECT_FALSE(Find("FoldVibration").IsActive());
}

} // namespace
} // namespace game
