#pragma once

#include "engine/app/Lifecycle.h"
#include "game/Prelude.h"
#include "game/services/providers/ServiceProviders.h"
#include "support/WebTest.h"

namespace game {

/// The SDKs without the game, observed through the journal that their local providers write.
class ServicesTest : public WebTest {
protected:
    static constexpr const char* Token = "head.claims.s1gnature";
    const std::string cacheName = fmt::format("GameConfig_wandisle_{}", Lifecycle::Version());

    ServicesTest();
    ~ServicesTest() override;

    /// Starts a new application, whose player's settings file holds this YAML.
    void RestartWith(const std::string& settings);
    /// The same, with the test's server as the backend.
    void RestartOnline(const std::string& settings = {}) {
        RestartWith("backendUrl: " + server.Url() + "\n" + settings);
    }
    /// Starts the studio's SDK and runs until it is ready.
    void StartStudio();

    void WriteData(std::string_view name, std::string_view contents) const;
    /// Empty when there is no such file.
    std::string ReadData(std::string_view name) const;

    /// The journal's lines of one call, of one event name if that is given.
    std::vector<DataValue> Calls(std::string_view call, std::string_view name = {}) const;
    /// The `name` of each of those lines.
    std::vector<std::string> Names(std::string_view call) const;
    /// The record of each studio event of this name.
    std::vector<DataValue> Records(std::string_view name) const;
    std::vector<std::string> Contexts(std::string_view name) const;
    void ClearJournal() const { WriteData("events.jsonl", ""); }
};

} // namespace game
