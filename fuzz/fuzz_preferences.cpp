// The preferences store opened on a folder whose prefs.json holds any bytes: it must open, keep what it cannot read
// aside, and write back a store that opens as itself.
#include <unistd.h>

#include "engine/content/Json.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"

using namespace engine;

namespace {

const TemporaryFolder& Folder() {
    static const TemporaryFolder folder;
    return folder;
}

void Empty(const std::filesystem::path& folder) {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) std::filesystem::remove(entry.path());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(bytes), size);
    const std::filesystem::path& path = Folder().Path();
    Empty(path);
    if (ReplaceFile(path / "prefs.json", text)) __builtin_trap();

    std::string kept;
    {
        const DataFolder folder(path);
        Preferences store(folder);
        store.SetString("probe", "kept");
        if (!store.Flush()) __builtin_trap();
        kept = ReadFile(path / "prefs.json").value_or("");
    }
    const std::optional<DataValue> parsed = ParseJson(kept);
    if (!parsed || !parsed->IsMap() || (*parsed)["probe"].Text() != "kept") __builtin_trap();
    // What could not be read is never lost.
    if (const std::optional<DataValue> original = ParseJson(text); !original || !original->IsMap()) {
        if (ReadFile(path / "prefs.json.damaged-1").value_or("") != text) __builtin_trap();
    }

    const DataFolder folder(path);
    const Preferences reopened(folder);
    if (reopened.GetString("probe") != "kept") __builtin_trap();
    return 0;
}
