/*
 * Loads the shipped settings and lays the player's own file over them. Missing or faulty shipped
 * settings throw out of the constructor, whereas a `ContentError` from the player's file is only
 * logged. That file is checked in full before it is merged, so a fault found by the check leaves
 * the shipped values untouched.
 */
#include "engine/content/Settings.h"

#include "engine/base/Log.h"
#include "engine/content/Yaml.h"
#include "engine/platform/Files.h"

namespace engine {

namespace {

constexpr std::string_view FileName = "settings.yaml";

// Compares top-level settings only; what lies inside a nested map is not looked at here.
void CheckOverrides(const DataValue& overrides, const DataValue& shipped) {
    if (!overrides.IsMap()) overrides.Fail("expected a map of settings");
    std::vector<std::string_view> names;
    for (const DataValue& setting : shipped.Items()) names.emplace_back(setting.Key());
    for (const DataValue& setting : overrides.Items()) {
        const DataValue* original = shipped.Find(setting.Key());
        if (!original) setting.Fail("unknown setting" + SuggestName(setting.Key(), names));
        if (original->IsMap() && !setting.IsMap()) setting.Fail("expected a map");
        if (original->IsScalar() && (setting.IsMap() || setting.IsList())) setting.Fail("expected one value");
    }
}

} // namespace

Settings::Settings(const std::filesystem::path& contentFolder, const std::filesystem::path& dataFolder) {
    const std::optional<std::string> shipped = ReadFile(contentFolder / FileName);
    if (!shipped) throw std::runtime_error("there is no game content in " + contentFolder.string());
    values = ParseYaml(*shipped, FileName);
    if (!values.IsMap()) throw ContentError({FileName, 1}, "expected a map of settings");

    const std::filesystem::path ownFile = dataFolder / FileName;
    try {
        const DataValue overrides = ParseYaml(ReadFile(ownFile).value_or(""), ownFile.string());
        // A file without any value is no fault; `CheckOverrides` would reject it for not being a
        // map.
        if (overrides.IsNull()) return;
        CheckOverrides(overrides, values);
        values.Merge(overrides);
    } catch (const ContentError& error) {
        Log::Warning("{}; this file is ignored", error.what());
    }
}

} // namespace engine
