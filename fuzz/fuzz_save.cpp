// The save as it is read at start: any text, taken into the records and repaired, must give a save that reads back as
// itself.
#include "engine/content/Json.h"
#include "game/core/save/SaveRepair.h"

using namespace game;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(bytes), size);
    SaveLoadData data;
    RewardData rewards;
    const bool isRecord = FromJson(text, data);
    (void)FromJson(text, rewards);
    RepairSave(data, rewards);
    if (!isRecord) return 0;

    const std::string written = ToJson(data);
    SaveLoadData again;
    if (!FromJson(written, again)) __builtin_trap();
    RewardData moreRewards;
    RepairSave(again, moreRewards);
    if (ToJson(again) != written) __builtin_trap();
    return 0;
}
