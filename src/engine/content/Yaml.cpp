/*
 * Builds a `DataValue` tree from the first document of a YAML text and gives the values their file
 * and line for later error messages. yaml-cpp's parser raises events into `YamlReader`, which
 * passes scalars and aliases through `Placed` and `Add`, and containers through `Open` and
 * `Close`. Aliases are expanded into copies of what they name. Errors of yaml-cpp are rethrown as
 * `ContentError`, so callers handle one type.
 */
#include "engine/content/Yaml.h"

#include <map>
#include <mutex>
#include <set>
#include <sstream>

#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/yaml.h>

#include "engine/content/DataBuilder.h"

namespace engine {

namespace {

/// Aliases of aliases grow without bound otherwise.
constexpr std::size_t MaxAliasedValues = 200'000;
constexpr std::string_view MergeKey = "<<";

/// `<<: *other` stands for those members of another map that this one does not give itself.
DataValue WithMergedMembers(const DataValue& map) {
    // Starts from the other map and sets this map's own members over it, so these win: with {a: 1,
    // b: 2} merged into {b: 3}, the result is a: 1, b: 3.
    DataValue merged = *map.Find(MergeKey);
    if (!merged.IsMap()) merged.Fail("expected a map");
    for (const DataValue& member : map.Items()) {
        if (member.Key() != MergeKey) merged.Set(member.Key(), member);
    }
    // Errors about the whole map should point at the map itself, not at its `<<` entry.
    merged.SetPlace(map.Place());
    return merged;
}

/// Content is also parsed on a worker thread while a scene loads.
std::string_view KeepForever(std::string_view file) {
    static std::mutex guard;
    static std::set<std::string, std::less<>> names;
    const std::scoped_lock lock(guard);
    return *names.emplace(file).first;
}

// Only the lower-case spellings are booleans. A number keeps its spelling; whatever does not parse
// to a finite number stays text.
DataValue PlainScalar(const std::string& text) {
    if (text == "true" || text == "false") return text == "true";
    DataValue number(DataValue::Kind::Number, text);
    const std::optional<double> parsed = number.AsNumber();
    return parsed && std::isfinite(*parsed) ? number : DataValue(text);
}

// Counts the value itself and all beneath it: [1, [2, 3]] is 5.
std::size_t CountValues(const DataValue& value) {
    std::size_t count = 1;
    for (const DataValue& item : value.Items()) count += CountValues(item);
    return count;
}

class YamlReader final : public YAML::EventHandler {
public:
    explicit YamlReader(std::string_view file) : file(file) {}

    DataValue TakeResult() { return builder.TakeResult(); }

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { Add(Placed({}, mark), anchor); }

    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        const auto found = anchored.find(anchor);
        // A container's anchor is recorded only in `Close`, so an alias within that container
        // finds nothing here.
        if (found == anchored.end()) Fail(mark, "an alias inside what it names");
        // The sum runs over the whole document and is checked before the copy is stored. Nesting
        // multiplies it: an alias to a list of ten scalars costs 11, and one to a list of ten such
        // aliases costs 111.
        aliasedValues += CountValues(found->second);
        if (aliasedValues > MaxAliasedValues) Fail(mark, "too many aliases");
        Add(Placed(found->second, mark), YAML::NullAnchor);
    }

    void OnScalar(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                  const std::string& text) override {
        if (builder.ExpectsKey()) {
            builder.SetKey(text);
            keyLine = mark.line + 1;
            return;
        }
        // yaml-cpp tags unquoted scalars "?" and quoted ones "!", so a quoted "5" or "true" stays
        // text.
        const bool isPlain = tag == "?";
        Add(Placed(isPlain ? PlainScalar(text) : DataValue(text), mark), anchor);
    }

    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        Open(DataValue::List(), mark, anchor);
    }
    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        Open(DataValue::Map(), mark, anchor);
    }
    void OnSequenceEnd() override { Close(); }
    void OnMapEnd() override { Close(); }

    [[noreturn]] void Fail(const YAML::Mark& mark, std::string_view reason) const {
        throw ContentError({file, mark.line + 1}, reason);
    }

private:
    /// A member stands on the line of its key.
    DataValue Placed(DataValue value, const YAML::Mark& mark) {
        // Scalar keys never get here, so a null, alias, list or map in the place of a key fails.
        if (builder.ExpectsKey()) Fail(mark, "a key must be a text");
        value.SetPlace({file, keyLine ? std::exchange(keyLine, 0) : mark.line + 1});
        return value;
    }

    void Add(DataValue value, YAML::anchor_t anchor) {
        if (anchor != YAML::NullAnchor) anchored[anchor] = value;
        builder.Add(std::move(value));
    }

    void Open(DataValue container, const YAML::Mark& mark, YAML::anchor_t anchor) {
        if (!builder.Open(Placed(std::move(container), mark))) Fail(mark, "nested too deep");
        // The end events carry no anchor, so it waits here for the matching `Close`.
        openAnchors.push_back(anchor);
    }

    void Close() {
        DataValue container = builder.Close();
        if (container.IsMap()) {
            for (const DataValue& member : container.Items()) {
                // `Find` gives one member for a key, so the other of two equal keys is caught.
                // This must come before the merge, which sets members by key.
                if (container.Find(member.Key()) != &member) member.Fail("given twice");
            }
            if (container.Find(MergeKey)) container = WithMergedMembers(container);
        }
        Add(std::move(container), openAnchors.back());
        openAnchors.pop_back();
    }

    std::string_view file;
    DataBuilder builder;
    int keyLine = 0;
    std::vector<YAML::anchor_t> openAnchors;
    std::map<YAML::anchor_t, DataValue> anchored;
    std::size_t aliasedValues = 0;
};

} // namespace

DataValue ParseYaml(const std::string& text, std::string_view file) {
    YamlReader reader(KeepForever(file));
    try {
        std::istringstream stream(text);
        YAML::Parser(stream).HandleNextDocument(reader);
    } catch (const YAML::Exception& error) {
        reader.Fail(error.mark, error.msg);
    }
    return reader.TakeResult();
}

} // namespace engine
