/*
 * Reads, replaces and appends to whole files through a descriptor that closes itself; failed reads
 * give an empty optional and failed writes an error code. Replacing writes and syncs a temporary
 * file, then renames it over the target, so the target's name never leads to half-written
 * contents. The folders for content and for temporary work are found or made here too.
 */
#include "engine/platform/Files.h"

#include <array>
#include <cerrno>
#include <cstdlib>

#include <fcntl.h>
#include <unistd.h>

namespace engine {

namespace {

constexpr std::size_t MaxFileBytes = 64 << 20;

std::error_code LastError() {
    return {errno, std::generic_category()};
}

// Owns a descriptor for one scope. A failed open leaves it negative, and `Write` or `Sync` then
// reports errno, so one of them has to follow before another call changes errno.
class OpenFile {
public:
    OpenFile(const std::filesystem::path& path, int flags) : descriptor(open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (descriptor >= 0) close(descriptor);
    }

    std::error_code Write(std::string_view bytes) const {
        if (descriptor < 0) return LastError();
        // write may take only part of the bytes, so the rest is offered again. A call interrupted
        // by a signal is repeated.
        while (!bytes.empty()) {
            const ssize_t written = write(descriptor, bytes.data(), bytes.size());
            if (written < 0 && errno != EINTR) return LastError();
            if (written > 0) bytes.remove_prefix(written);
        }
        return {};
    }

    std::error_code Sync() const { return descriptor >= 0 && fsync(descriptor) == 0 ? std::error_code() : LastError(); }

    const int descriptor;
};

std::error_code WriteDurably(const std::filesystem::path& path, std::string_view contents) {
    const OpenFile file(path, O_WRONLY | O_CREAT | O_TRUNC);
    const std::error_code error = file.Write(contents);
    // Without the sync, a rename could reach the disk before the contents do, and a crash would
    // leave a truncated file.
    return error ? error : file.Sync();
}

} // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    const OpenFile file(path, O_RDONLY);
    std::string contents;
    std::array<char, 16384> buffer;
    // The size is checked before each read: a file of exactly 64 MiB gets one more read, which
    // returns 0 and ends it well, while one more byte ends the loop with nothing.
    while (file.descriptor >= 0 && contents.size() <= MaxFileBytes) {
        const ssize_t count = read(file.descriptor, buffer.data(), buffer.size());
        if (count == 0) return contents;
        if (count < 0 && errno != EINTR) break;
        if (count > 0) contents.append(buffer.data(), count);
    }
    return std::nullopt;
}

std::error_code ReplaceFile(const std::filesystem::path& file, std::string_view contents) {
    // It lies in the target's own folder because a rename cannot cross file systems.
    const std::filesystem::path temporary = file.string() + ".tmp";
    std::error_code error = WriteDurably(temporary, contents);
    if (!error) std::filesystem::rename(temporary, file, error);
    if (error) {
        unlink(temporary.c_str());
        return error;
    }
    // The new contents are in place; a file system that cannot sync a folder does not make that a failure.
    (void)OpenFile(file.has_parent_path() ? file.parent_path() : ".", O_RDONLY | O_DIRECTORY).Sync();
    return {};
}

std::error_code AppendToFile(const std::filesystem::path& file, std::string_view contents) {
    return OpenFile(file, O_WRONLY | O_CREAT | O_APPEND).Write(contents);
}

std::filesystem::path DefaultContentFolder() {
    std::error_code unknown;
    const std::filesystem::path programs = std::filesystem::read_symlink("/proc/self/exe", unknown).parent_path();
    // Beside the program in a build; under share/ in an installed prefix.
    if (std::filesystem::is_directory(programs / "content", unknown)) return programs / "content";
    return programs.parent_path() / "share" / "wandisle" / "content";
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "wandisle-XXXXXX";
    // mkdtemp writes the chosen name over the X's in `pattern`.
    if (!mkdtemp(pattern.data())) throw std::system_error(LastError(), "cannot make a temporary folder");
    path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

} // namespace engine
