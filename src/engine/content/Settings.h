#pragma once

#include <filesystem>

#include "engine/base/Global.h"
#include "engine/content/Fields.h"

namespace engine {

/// The build's settings, `settings.yaml` of the content folder, under the single keys that a `settings.yaml` in the
/// data folder overrides. A faulty file of the player's is reported with its line and ignored.
class Settings {
public:
    Settings(const std::filesystem::path& contentFolder, const std::filesystem::path& dataFolder);

    /// A null value when there is no such setting.
    static const DataValue& Find(std::string_view key) { return Global<Settings>().values[key]; }
    /// A scalar setting as it was spelt.
    static const std::string& Text(std::string_view key) { return Find(key).Text(); }

private:
    DataValue values;
};

} // namespace engine
