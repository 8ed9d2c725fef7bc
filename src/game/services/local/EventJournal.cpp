/*
 * Turns each reported call into one line of JSON and appends it to a file of limited size. Record
 * builds the line and goes through the one global journal, whose Append moves a full file aside
 * before it writes.
 */
#include "game/services/local/EventJournal.h"

#include "engine/content/Json.h"
#include "engine/platform/Clock.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"

namespace game {

EventJournal::EventJournal() : file(Global<DataFolder>().Path() / "events.jsonl") {}

void EventJournal::Record(std::string_view service, std::string_view call, const DataValue& arguments) {
    DataValue line = DataValue::Map();
    line.Set("time", std::int64_t{Global<Clock>().UtcNow().time_since_epoch().count()});
    line.Set("service", service).Set("call", call);
    for (const DataValue& argument : arguments.Items()) line.Set(argument.Key(), argument);

    EventJournal& journal = Global<EventJournal>();
    const std::error_code error = journal.Append(WriteJson(line) + '\n');
    // Only the first of a run of failures is logged. A write that succeeds clears the flag, so a
    // later failure warns again.
    if (error && !journal.isFailing) Log::Warning("Cannot write {}: {}", journal.file.string(), error.message());
    journal.isFailing = static_cast<bool>(error);
}

std::error_code EventJournal::Append(const std::string& line) const {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    // The limit itself is allowed: with 1,048,570 bytes on disk a line of 6 bytes still fits, and
    // one of 7 moves the file first. A missing file makes file_size fail, which skips the move.
    if (!error && size + line.size() > MaxSize) {
        std::filesystem::rename(file, file.string() + ".1", error);
        if (error) return error;
    }
    return AppendToFile(file, line);
}

} // namespace game
