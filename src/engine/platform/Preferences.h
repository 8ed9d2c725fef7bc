#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/content/DataValue.h"

namespace engine {

class DataFolder;

/// Texts and integers by key, kept in `prefs.json`: `Global<Preferences>()`. A frame that changed them hands a
/// snapshot to a writer thread. The previous good version stays as `prefs.json.bak`.
class Preferences {
public:
    /// An unreadable file is kept aside and its backup is used; failing that, the store starts empty.
    explicit Preferences(const DataFolder& folder);
    /// Flushes.
    ~Preferences();

    bool HasKey(std::string_view key) const { return values.Find(key) != nullptr; }
    /// The fallback also stands in for a value of the other type.
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    std::int64_t GetInt(std::string_view key, std::int64_t fallback = 0) const;
    /// Copied into the text that the key held, so that a text written again and again costs no allocation.
    void SetString(std::string_view key, std::string_view value);
    void SetInt(std::string_view key, std::int64_t value);
    void DeleteKey(std::string_view key);

    /// The text that the backup held under this key when the game started.
    std::string GetBackupString(std::string_view key) const;

    /// Writes now and waits for it. False when the write failed; it is tried again later.
    bool Flush();
    /// For the application: starts writing what this frame changed.
    void EndFrame();
    /// Once for each time that writing began to fail: a sentence for the player. Empty otherwise.
    std::optional<std::string> TakeFailureNotice();

private:
    class Writer;

    void Set(std::string_view key, DataValue value);

    DataValue values = DataValue::Map();
    DataValue backup;
    bool changed = false;
    /// Handed to the writer and back, so that no frame allocates a whole file.
    std::string snapshot;
    std::unique_ptr<Writer> writer;
};

} // namespace engine
