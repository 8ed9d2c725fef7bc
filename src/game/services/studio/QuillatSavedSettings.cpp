/*
 * Reads and writes the SDK's saved settings as one JSON file in the data folder, using one field
 * list for both directions.
 */
#include "game/services/studio/QuillatSavedSettings.h"

#include "engine/content/Json.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"

namespace QuillatSpace {
namespace {

std::filesystem::path SavePath() {
    return Global<DataFolder>().Path() / "QuillatSettings.json";
}

} // namespace

QuillatSavedSettings QuillatSavedSettings::Load() {
    QuillatSavedSettings settings;
    std::error_code error;
    // The check for the file keeps a first run from being logged as an error. A file that exists
    // but cannot be read is parsed as empty text.
    if (std::filesystem::exists(SavePath(), error) && !FromJson(ReadFile(SavePath()).value_or(""), settings)) {
        Log::Error("Quillat save file was invalid!");
    }
    return settings;
}

void QuillatSavedSettings::Save() const {
    if (const std::error_code error = ReplaceFile(SavePath(), ToJson(*this))) {
        Log::Warning("Setting save exception: {}", error.message());
    }
}

// Lists the six inherited install fields beside the six of this struct. A member left out here is
// lost at the end of the run, and a renamed key no longer finds the value saved under the old one.
void QuillatSavedSettings::Describe(Fields& fields) {
    fields.Optional("deviceId", deviceId);
    fields.Optional("source", source);
    fields.Optional("campaign", campaign);
    fields.Optional("creative", creative);
    fields.Optional("tracker", tracker);
    fields.Optional("externalDeviceId", externalDeviceId);
    fields.Optional("sourceAppId", sourceAppId);
    fields.Optional("offlineTime", offlineTime);
    fields.Optional("level", level);
    fields.Optional("stage", stage);
    fields.Optional("trackingPopupShown", trackingPopupShown);
    fields.Optional("registeredSKAD", registeredSKAD);
}

} // namespace QuillatSpace
