#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <typeindex>

#include "engine/base/Callback.h"
#include "engine/content/DataValue.h"

namespace engine {

/// The definitions under the content folder. Every file below `content/<folder>/` is a map from names to
/// definitions; a name is unique within its folder, whichever file holds it. Files are parsed at first use.
///
/// A definition may build on another of its folder with `like:` (nodes say `template:`), and then overrides it member
/// by member. It may declare `params:` with defaults, use them as `$name`, and have them filled in by `with:`.
class ContentLibrary {
public:
    explicit ContentLibrary(std::filesystem::path root);
    ~ContentLibrary();

    const std::filesystem::path& Root() const { return root; }

    /// The definition as written. Throws a `ContentError` at `usedAt` when there is none.
    const DataValue& Find(std::string_view folder, std::string_view name, SourcePlace usedAt = {});
    bool Contains(std::string_view folder, std::string_view name);
    std::vector<std::string_view> Names(std::string_view folder);

    /// A name or an inline definition, with `like`, `params` and `with` worked in.
    DataValue Expand(std::string_view folder, const DataValue& reference);
    /// The same for a node and all below it, with `template` and `overrides` worked in.
    DataValue ExpandNode(const DataValue& node);

    /// Adds the definitions of a YAML text, replacing those of the same name. Tests bring their content this way.
    void Define(std::string_view folder, const std::string& yaml, std::string_view file);
    /// Takes a definition away, as though its file had never held it. Tests stand for a build without it this way.
    void Forget(std::string_view folder, std::string_view name);

    /// A file's text, copied so that it can be parsed away from the main thread.
    struct UnparsedFile {
        std::string name;
        std::string text;
    };
    struct ParsedFile {
        std::string name;
        /// Empty when the text is faulty: whoever uses it first parses it again and meets the fault there.
        std::optional<DataValue> value;
    };
    /// The file that holds the definition, when it has not been parsed yet.
    std::vector<UnparsedFile> UnparsedFileOf(std::string_view folder, std::string_view name);
    /// The files not parsed yet that hold a definition of the folders opened so far whose name is a text in `value`:
    /// those that content parsed just now is likely to use next.
    std::vector<UnparsedFile> UnparsedFilesNamedIn(const DataValue& value);
    /// Parses on whichever thread calls it. Touches nothing of the library.
    static std::vector<ParsedFile> Parse(std::vector<UnparsedFile> files);
    /// Takes over what `Parse` made, but for files that were parsed meanwhile.
    void Adopt(std::vector<ParsedFile> files);

    /// The object that `load` makes of a reference. Equal references share one object, made at the first call.
    std::shared_ptr<void> Cached(const std::type_info& type, const DataValue& reference,
                                 const Callback<std::shared_ptr<void>()>& load);
    /// Lets go of the objects of that type that only the cache still holds; they are made again when next asked for.
    /// Returns how many there were.
    std::size_t ReleaseUnused(const std::type_info& type);

private:
    struct Folder;

    Folder& Open(std::string_view name);

    std::filesystem::path root;
    std::map<std::string, std::unique_ptr<Folder>, std::less<>> folders;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> cache;
};

} // namespace engine
