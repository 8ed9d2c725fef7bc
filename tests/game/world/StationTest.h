#pragma once

#include "engine/canvas/CanvasQueries.h"
#include "engine/canvas/Image.h"
#include "engine/platform/Preferences.h"
#include "game/ads/AdsTest.h"

namespace game {

/// A floor with stations on it, which the player visits and works by touch.
class StationTest : public AdsTest {
protected:
    /// For a view to fade in, with its delay.
    static constexpr double FadeIn = 0.7;

    void BootWith(const std::string& stations) {
        Boot("- {name: Floor, layer: Ground, BoxCollider: {center: [0, -0.5, 0], size: [40, 1, 40]}}" + stations);
        RunFor(1);
    }

    void Visit(const std::string& station) {
        PutPlayerAt(Find(station + "/Spot").Position());
        RunFor(FadeIn);
    }

    void WalkAway() {
        PutPlayerAt({0, 0, -8});
        RunFor(FadeIn);
    }

    double SecondsSince(LocalTime then) const {
        return std::chrono::duration<double>(clock->LocalNow() - then).count();
    }

    static bool CanTap(std::string_view name) {
        return std::ranges::any_of(canvas::PressableElements(), [&](Ref<Node> node) { return node->Name() == name; });
    }

    /// As if the process were killed: the next run starts from what was written before, not from the save at quitting.
    void CrashAndRebootAfter(std::chrono::seconds absence) {
        const std::string written = Global<Preferences>().GetString("SaveData");
        Quit();
        wallClock += absence;
        Restart();
        Global<Preferences>().SetString("SaveData", written);
        Reboot();
    }
};

} // namespace game
