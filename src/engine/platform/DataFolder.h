#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

/// The folder that holds what the game stores, locked for as long as this object lives: `Global<DataFolder>()`.
class DataFolder {
public:
    /// Makes the folder if need be. Throws when another running copy holds it; a folder that cannot be written is no
    /// reason to stop.
    explicit DataFolder(std::filesystem::path folder);
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    ~DataFolder();

    /// The user's folder for a program of this name.
    static std::filesystem::path Default(const char* programName);

    const std::filesystem::path& Path() const { return path; }

    /// Copies damaged data to "<name>.damaged-<n>", a name not yet taken unless it holds the same bytes. Returns that
    /// file, or an empty path when it could not be written.
    std::filesystem::path KeepAside(std::string_view name, std::string_view contents) const;

private:
    std::filesystem::path path;
    int lock = -1;
};

} // namespace engine
