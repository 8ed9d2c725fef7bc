#pragma once

#include "engine/audio/Mixer.h"
#include "engine/platform/Files.h"
#include "game/services/providers/ServiceProviders.h"
#include "support/PlayTest.h"

namespace game {

/// A mediation that neither covers the screen nor stops the game, and whose advertisements the test ends.
class ManualMediation final : public IAdMediation {
public:
    Task<bool> Initialize() override { co_return true; }
    bool IsReady(AdFormat) const override { return hasFill; }
    void Show(AdFormat format, std::string_view placement) override {
        if (format == AdFormat::Banner) {
            isBannerUp = true;
        } else {
            current = {.format = format};
            shown.emplace_back(placement);
        }
    }
    void HideBanner() override { isBannerUp = false; }
    void ShowDebugger() override {}

    void Close() { OnClosed.Raise(current); }
    void Fail() { OnDisplayFailed.Raise(current); }
    void WatchToTheEnd() {
        OnRewardEarned.Raise(current);
        Close();
    }

    bool hasFill = true;
    bool isBannerUp = false;
    /// The placements of the full-screen advertisements so far.
    std::vector<std::string> shown;

private:
    AdDetails current;
};

/// The real game, with remote values and a mediation of the test's choosing.
class AdsTest : public PlayTest {
protected:
    /// Before `Boot`. `values` are the entries of a YAML map.
    void SetRemote(std::string_view values) {
        ASSERT_FALSE(ReplaceFile(dataFolder.Path() / "settings.yaml", fmt::format("remote: {{{}}}", values)));
        Restart();
    }

    /// Before `Boot`, and for one run of the game.
    static ManualMediation& UseManualMediation() {
        Providers().adMediation = std::make_unique<ManualMediation>();
        return static_cast<ManualMediation&>(*Providers().adMediation);
    }

    /// Sits through the placeholder card.
    void WatchAd() {
        RunFor(5.2);
        Do("tap CloseAd");
    }

    void RebootAfter(std::chrono::seconds absence) {
        Quit();
        wallClock += absence;
        Reboot();
    }

    static bool IsSilenced() { return Global<Mixer>().IsPaused() || Global<Mixer>().IsSuspended(); }
    std::string Journal() const { return ReadFile(dataFolder.Path() / "events.jsonl").value_or(""); }
};

} // namespace game
