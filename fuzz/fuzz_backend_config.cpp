// The backend's configuration and the SDK's own settings file, as an answer or a cached copy may hold them: any text
// is taken or refused, and what is taken is written out as a text that reads back as itself.
#include "engine/content/Json.h"
#include "game/services/studio/QuillatRemoteJSONConfig.h"
#include "game/services/studio/QuillatSavedSettings.h"

using namespace QuillatSpace;

namespace {

template <class Record>
void ReadBack(std::string_view text) {
    Record record;
    if (!FromJson(text, record)) return;
    const std::string written = ToJson(record);
    Record again;
    if (!FromJson(written, again) || ToJson(again) != written) __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(bytes), size);
    ReadBack<QuillatRemoteJSONConfig>(text);
    ReadBack<QuillatSavedSettings>(text);
    return 0;
}
