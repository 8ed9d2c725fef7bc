/*
 * Finds definitions by name, has them expanded and caches the objects made of them. Open reads a
 * folder's files once and indexes their names without parsing; Find parses a file when one of its
 * names is first wanted. To parse ahead, the caller copies texts with one of the Unparsed methods,
 * gives them to Parse and hands the result to Adopt. Nothing here locks, so everything but Parse
 * needs to stay on one thread at a time.
 */
#include "engine/content/ContentLibrary.h"

#include <set>
#include <sstream>

#include <fmt/core.h>

#include "engine/base/Names.h"
#include "engine/content/Expander.h"
#include "engine/content/Json.h"
#include "engine/content/Yaml.h"
#include "engine/platform/Files.h"

namespace engine {

namespace {

struct File {
    std::string name;
    std::string text;
    std::optional<DataValue> parsed;
};

std::vector<std::filesystem::path> YamlFilesUnder(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code missing;
    // With the error code, a folder that is not there yields no files and does not throw.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, missing)) {
        if (entry.path().extension() == ".yaml") files.push_back(entry.path());
    }
    // The order of a directory walk is unspecified; sorted, a duplicate is reported in the same
    // file everywhere.
    std::ranges::sort(files);
    return files;
}

} // namespace

struct ContentLibrary::Folder {
    /// Parsing is slow, so the names are found by their place at the start of a line.
    void Index(const std::shared_ptr<File>& file) {
        std::istringstream lines(file->text);
        int number = 0;
        for (std::string line; std::getline(lines, line);) {
            ++number;
            // Only a line that starts at the margin can define a name: 'sword:' is taken, while an
            // indented 'damage: 5', blank lines, comments and closing brackets are passed over.
            if (line.empty() || std::string_view(" \t\r#]}").find(line[0]) != std::string_view::npos) continue;
            const std::size_t colon = line.find(':');
            if (colon == std::string::npos || line[0] == '-') {
                throw ContentError({file->name, number}, "expected a definition's name and a colon");
            }
            const auto [entry, isNew] = files.emplace(line.substr(0, colon), file);
            if (!isNew) {
                throw ContentError({file->name, number},
                                   fmt::format("'{}' is already defined in {}", entry->first, entry->second->name));
            }
        }
    }

    std::map<std::string, std::shared_ptr<File>, std::less<>> files;
};

ContentLibrary::ContentLibrary(std::filesystem::path root) : root(std::move(root)) {}
// Defined here because Folder, which the map's pointers delete, is incomplete in the header.
ContentLibrary::~ContentLibrary() = default;

ContentLibrary::Folder& ContentLibrary::Open(std::string_view name) {
    if (const auto found = folders.find(name); found != folders.end()) return *found->second;

    auto folder = std::make_unique<Folder>();
    for (const auto& path : YamlFilesUnder(root / name)) {
        auto file = std::make_shared<File>();
        file->name = path.lexically_relative(root).generic_string();
        std::optional<std::string> text = ReadFile(path);
        if (!text) throw ContentError({file->name, 1}, "the file cannot be read");
        file->text = std::move(*text);
        folder->Index(file);
    }
    // Entered only once every file is indexed, so a folder that throws is read anew at the next
    // call.
    return *folders.emplace(name, std::move(folder)).first->second;
}

// The reference points into the parsed file, which the index owns: it dies when Define or Forget
// drops the last name that leads to that file.
const DataValue& ContentLibrary::Find(std::string_view folder, std::string_view name, SourcePlace usedAt) {
    const auto& files = Open(folder).files;
    if (const auto found = files.find(name); found != files.end()) {
        File& file = *found->second;
        if (!file.parsed) file.parsed = ParseYaml(file.text, file.name);
        if (const DataValue* definition = file.parsed->Find(name)) return *definition;
        throw ContentError({file.name, 1}, fmt::format("the definition of '{}' is malformed", name));
    }
    throw ContentError(usedAt,
                       fmt::format("there is no '{}' under {}/{}", name, folder, SuggestName(name, Names(folder))));
}

std::vector<ContentLibrary::UnparsedFile> ContentLibrary::UnparsedFileOf(std::string_view folder,
                                                                         std::string_view name) {
    const auto& files = Open(folder).files;
    const auto found = files.find(name);
    if (found == files.end() || found->second->parsed) return {};
    return {{found->second->name, found->second->text}};
}

// Walks the value with a stack of its own and searches only folders already open, so it reads
// nothing from disk. Several texts may lead to one file; the set of seen files lets it in once.
std::vector<ContentLibrary::UnparsedFile> ContentLibrary::UnparsedFilesNamedIn(const DataValue& value) {
    std::vector<UnparsedFile> unparsed;
    std::set<const File*> seen;
    std::vector<const DataValue*> pending{&value};
    while (!pending.empty()) {
        const DataValue& item = *pending.back();
        pending.pop_back();
        for (const DataValue& inner : item.Items()) pending.push_back(&inner);
        if (!item.IsText()) continue;
        for (const auto& [folderName, folder] : folders) {
            const auto found = folder->files.find(item.Text());
            if (found == folder->files.end() || found->second->parsed) continue;
            if (seen.insert(found->second.get()).second) unparsed.push_back({found->second->name, found->second->text});
        }
    }
    return unparsed;
}

std::vector<ContentLibrary::ParsedFile> ContentLibrary::Parse(std::vector<UnparsedFile> files) {
    std::vector<ParsedFile> parsed;
    for (UnparsedFile& file : files) {
        // The name moves first, so the parser must take it from done and no longer from file.
        ParsedFile& done = parsed.emplace_back(ParsedFile{std::move(file.name), {}});
        try {
            done.value = ParseYaml(file.text, done.name);
        } catch (const ContentError&) {
            done.value.reset();
        }
    }
    return parsed;
}

void ContentLibrary::Adopt(std::vector<ParsedFile> files) {
    std::map<std::string_view, DataValue*> byName;
    for (ParsedFile& file : files) {
        if (file.value) byName.emplace(file.name, &*file.value);
    }
    // A file holds many definitions, and each of them points at it.
    for (const auto& [folderName, folder] : folders) {
        for (const auto& [name, file] : folder->files) {
            if (byName.empty()) return;
            const auto found = byName.find(file->name);
            if (found == byName.end()) continue;
            // A file parsed meanwhile keeps its value, since Find may have handed out references
            // into it.
            if (!file->parsed) file->parsed = std::move(*found->second);
            // The file's other names now pass by, and the walk ends early once all values are
            // placed.
            byName.erase(found);
        }
    }
}

bool ContentLibrary::Contains(std::string_view folder, std::string_view name) {
    return Open(folder).files.contains(name);
}

std::vector<std::string_view> ContentLibrary::Names(std::string_view folder) {
    std::vector<std::string_view> names;
    for (const auto& [name, file] : Open(folder).files) names.emplace_back(name);
    return names;
}

DataValue ContentLibrary::Expand(std::string_view folder, const DataValue& reference) {
    return Expander(*this, folder).ExpandAsset(reference);
}

DataValue ContentLibrary::ExpandNode(const DataValue& node) {
    return Expander(*this, "templates").ExpandNode(node);
}

void ContentLibrary::Define(std::string_view folder, const std::string& yaml, std::string_view file) {
    // Carries its parsed value from the start and no text, so the Unparsed methods pass it over.
    const auto defined = std::make_shared<File>(File{std::string(file), {}, ParseYaml(yaml, file)});
    if (!defined->parsed->IsMap()) defined->parsed->Fail("expected a map of definitions");
    for (const DataValue& definition : defined->parsed->Items()) Open(folder).files[definition.Key()] = defined;
}

void ContentLibrary::Forget(std::string_view folder, std::string_view name) {
    Folder& files = Open(folder);
    if (const auto found = files.files.find(name); found != files.files.end()) files.files.erase(found);
}

std::shared_ptr<void> ContentLibrary::Cached(const std::type_info& type, const DataValue& reference,
                                             const Callback<std::shared_ptr<void>()>& load) {
    // A name is its own key, an inline definition its JSON, so equal ones share an object. The
    // entry goes in empty, as a mark that the load is running.
    const auto [entry, isNew] = cache.try_emplace({type, reference.IsText() ? reference.Text() : WriteJson(reference)});
    if (!isNew) {
        // Found empty, the entry belongs to a load further up the call stack: one definition needs
        // a second, which needs the first.
        if (!entry->second) reference.Fail(fmt::format("'{}' includes itself", entry->first.second));
        return entry->second;
    }
    try {
        return entry->second = load();
    } catch (...) {
        // Otherwise the mark would stay, and the next call would report a circle in place of the
        // real fault.
        cache.erase(entry);
        throw;
    }
}

std::size_t ContentLibrary::ReleaseUnused(const std::type_info& type) {
    return std::erase_if(cache, [&](const auto& entry) {
        // A count of 1 is the cache's own. An entry still loading is empty, counts 0 and stays, as
        // Cached still holds its iterator.
        return entry.first.first == std::type_index(type) && entry.second.use_count() == 1;
    });
}

} // namespace engine
