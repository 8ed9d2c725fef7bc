#include "engine/platform/Preferences.h"

#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/base/Log.h"
#include "engine/content/Json.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"

namespace engine {

namespace {

constexpr std::string_view FileName = "prefs.json";
constexpr std::string_view BackupName = "prefs.json.bak";
constexpr std::chrono::seconds RetryInterval(5);

/// Null unless the text is a store.
DataValue ParseStore(const std::optional<std::string>& text) {
    std::optional<DataValue> store = text ? ParseJson(*text) : std::nullopt;
    return store && store->IsMap() ? std::move(*store) : DataValue();
}

/// Copies the damaged store rather than moving it, so that a crash before the first write still finds it and turns to
/// the backup again. Only what cannot be copied is moved.
std::filesystem::path KeepDamagedStore(const DataFolder& folder, const std::optional<std::string>& text) {
    std::filesystem::path kept = text ? folder.KeepAside(FileName, *text) : std::filesystem::path();
    if (!kept.empty()) return kept;
    kept = folder.Path() / "prefs.json.damaged-0";
    std::error_code error;
    std::filesystem::rename(folder.Path() / FileName, kept, error);
    return error ? folder.Path() / FileName : kept;
}

} // namespace

/// Writes the newest snapshot on a thread of its own, and keeps at it until that has worked. The texts are swapped
/// between the frame, the writer and what is stored rather than copied, so they keep their room from write to write.
class Preferences::Writer {
public:
    Writer(const std::filesystem::path& folder, std::string stored)
        : folder(folder),
          file(folder / FileName),
          backupFile(folder / BackupName),
          stored(std::move(stored)),
          thread([this] { Work(); }) {}

    ~Writer() {
        {
            const std::scoped_lock lock(mutex);
            isEnding = true;
        }
        wakeUp.notify_all();
        thread.join();
    }

    std::optional<std::string> TakeNotice() {
        const std::scoped_lock lock(mutex);
        return std::exchange(notice, std::nullopt);
    }

    /// Takes the snapshot, and hands back a text to be cleared and reused.
    void Submit(std::string& snapshot) {
        const std::scoped_lock lock(mutex);
        pending.swap(snapshot);
        hasPending = true;
        ++requested;
        wakeUp.notify_all();
    }

    /// Waits for an attempt at everything submitted so far, and tells whether it is stored.
    bool Finish() {
        std::unique_lock lock(mutex);
        ++requested;
        wakeUp.notify_all();
        wakeUp.wait(lock, [this] { return attempted == requested; });
        return !isFailing;
    }

private:
    void Work() {
        std::unique_lock lock(mutex);
        while (true) {
            wakeUp.wait_for(lock, RetryInterval, [this] { return isEnding || attempted != requested; });
            if (isEnding) return;
            const std::uint64_t request = requested;
            if (std::exchange(hasPending, false)) {
                writing.swap(pending);
                lock.unlock();
                const std::error_code error = Write();
                lock.lock();
                if (error && !isFailing) {
                    Log::Warning("Progress cannot be saved in {}: {}", folder.string(), error.message());
                    notice = fmt::format("Progress cannot be saved: {}. The game goes on, and saves once it can.",
                                         error.message());
                }
                // Tried again later, unless a newer snapshot has come.
                if (error && !hasPending) {
                    pending.swap(writing);
                    hasPending = true;
                }
                isFailing = static_cast<bool>(error);
            }
            attempted = request;
            wakeUp.notify_all();
        }
    }

    /// Writes `writing`; once it is stored, `writing` holds the previous contents.
    std::error_code Write() {
        // Without room for the backup the store itself may still fit, and matters more.
        if (!stored.empty()) (void)ReplaceFile(backupFile, stored);
        const std::error_code error = ReplaceFile(file, writing);
        if (!error) stored.swap(writing);
        return error;
    }

    const std::filesystem::path folder;
    const std::filesystem::path file;
    const std::filesystem::path backupFile;
    // These two are the thread's own: the good contents of the file, and the snapshot being written.
    std::string stored;
    std::string writing;

    std::mutex mutex;
    std::condition_variable wakeUp;
    std::string pending;
    bool hasPending = false;
    /// What the player should be told of the last failure, until it is taken.
    std::optional<std::string> notice;
    std::uint64_t requested = 0;
    std::uint64_t attempted = 0;
    bool isFailing = false;
    bool isEnding = false;
    std::thread thread;
};

Preferences::Preferences(const DataFolder& folder) : backup(ParseStore(ReadFile(folder.Path() / BackupName))) {
    const std::filesystem::path file = folder.Path() / FileName;
    const std::optional<std::string> text = ReadFile(file);
    DataValue store = ParseStore(text);
    writer = std::make_unique<Writer>(folder.Path(), store.IsMap() ? *text : "");

    std::error_code unknown;
    if (store.IsMap()) {
        values = std::move(store);
    } else if (std::filesystem::exists(file, unknown)) {
        Log::Warning("{} cannot be read and is kept as {}; {}", FileName, KeepDamagedStore(folder, text).string(),
                     backup.IsMap() ? "going on from its backup" : "starting afresh");
        if (backup.IsMap()) values = backup;
        changed = true;
    }
}

Preferences::~Preferences() {
    Flush();
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    return values[key].IsText() ? values[key].Text() : std::string(fallback);
}

std::int64_t Preferences::GetInt(std::string_view key, std::int64_t fallback) const {
    return values[key].AsInteger().value_or(fallback);
}

std::string Preferences::GetBackupString(std::string_view key) const {
    return backup[key].IsText() ? backup[key].Text() : "";
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    DataValue* held = values.Find(key);
    if (!held || !held->IsText()) return Set(key, std::string(value));
    if (held->Text() == value) return;
    held->SetText(value);
    changed = true;
}

void Preferences::SetInt(std::string_view key, std::int64_t value) {
    Set(key, value);
}

void Preferences::Set(std::string_view key, DataValue value) {
    if (values[key].GetKind() == value.GetKind() && values[key].Text() == value.Text()) return;
    values.Set(key, std::move(value));
    changed = true;
}

void Preferences::DeleteKey(std::string_view key) {
    changed = changed || HasKey(key);
    values.Take(key);
}

bool Preferences::Flush() {
    EndFrame();
    return writer->Finish();
}

std::optional<std::string> Preferences::TakeFailureNotice() {
    return writer->TakeNotice();
}

void Preferences::EndFrame() {
    if (!std::exchange(changed, false)) return;
    snapshot.clear();
    json::AppendValue(values, snapshot);
    writer->Submit(snapshot);
}

} // namespace engine
