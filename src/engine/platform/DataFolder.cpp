#include "engine/platform/DataFolder.h"

#include <cerrno>

#include <SDL.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/base/Log.h"
#include "engine/platform/Files.h"

namespace engine {

DataFolder::DataFolder(std::filesystem::path folder) : path(std::move(folder)) {
    // Whoever writes first reports a folder that could not be made.
    std::error_code ignored;
    std::filesystem::create_directories(path, ignored);

    // The folder itself is locked, which works on a read-only one and ends with the process however that ends.
    lock = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (lock >= 0 && flock(lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(lock);
        throw std::runtime_error("another copy of the game is running on " + path.string());
    }
}

DataFolder::~DataFolder() {
    if (lock >= 0) close(lock);
}

std::filesystem::path DataFolder::Default(const char* programName) {
    const std::unique_ptr<char, void (*)(void*)> folder(SDL_GetPrefPath("", programName), SDL_free);
    if (!folder)
        throw std::runtime_error(
            fmt::format("there is no place for the data folder ({}); name one with --data-dir", SDL_GetError()));
    return folder.get();
}

std::filesystem::path DataFolder::KeepAside(std::string_view name, std::string_view contents) const {
    for (int number = 1;; ++number) {
        std::filesystem::path file = path / fmt::format("{}.damaged-{}", name, number);
        std::error_code unknown;
        if (!std::filesystem::exists(file, unknown))
            return ReplaceFile(file, contents) ? std::filesystem::path() : file;
        if (ReadFile(file) == contents) return file;
    }
}

} // namespace engine
