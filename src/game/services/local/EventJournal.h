#pragma once

#include <filesystem>

#include "game/Prelude.h"

namespace game {

/// `events.jsonl` in the data folder: one line of JSON for each call that a phone would hand to an outside service.
/// A full file becomes `events.jsonl.1`, in place of the one before.
class EventJournal {
public:
    static constexpr std::uintmax_t MaxSize = std::uintmax_t{1} << 20;

    EventJournal();

    /// The line holds `time` (Unix milliseconds), `service`, `call` and then the members of `arguments`.
    static void Record(std::string_view service, std::string_view call, const DataValue& arguments = {});

private:
    std::error_code Append(const std::string& line) const;

    std::filesystem::path file;
    bool isFailing = false;
};

} // namespace game
