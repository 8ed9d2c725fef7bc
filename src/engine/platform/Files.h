#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

/// Nothing when the file is missing, unreadable or larger than 64 MiB.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

/// Replaces a file so that a crash at any moment leaves the old contents or the new. Every file that the game
/// rewrites goes through here. On failure the old file stays.
[[nodiscard]] std::error_code ReplaceFile(const std::filesystem::path& file, std::string_view contents);

/// Adds to the end of a file, making it if need be.
[[nodiscard]] std::error_code AppendToFile(const std::filesystem::path& file, std::string_view contents);

/// The folder `content` beside the running program, or else `share/wandisle/content` in its prefix.
std::filesystem::path DefaultContentFolder();

/// A new, empty folder that is removed with all it holds when this object ends.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

} // namespace engine
