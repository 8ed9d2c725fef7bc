/*
 * Resolves `like` and `template` references: it fetches the named definition, fills in its
 * parameters, expands its own base first and lays the user's changes on top, so the most derived
 * value wins. `OpenDefinition` does the fetching for both assets and nodes; `ApplyToNode` then
 * merges components, appends children and applies overrides by path. `open` lists names being
 * expanded, and meeting one of them again is an error, which ends circular includes.
 */
#include "engine/content/Expander.h"

#include <fmt/core.h>

#include "engine/base/Names.h"

namespace engine {

namespace {

constexpr std::string_view Splice = "...";

std::vector<std::string_view> Keys(const DataValue& map) {
    std::vector<std::string_view> keys;
    for (const DataValue& member : map.Items()) keys.emplace_back(member.Key());
    return keys;
}

DataValue TakeMap(DataValue& from, std::string_view key) {
    DataValue member = from.Take(key);
    if (!member.IsNull() && !member.IsMap()) member.Fail("expected a map");
    return member;
}

bool IsParameter(const DataValue& value) {
    return value.IsText() && value.Text().size() > 1 && value.Text()[0] == '$';
}

const DataValue& Argument(const DataValue& use, std::string_view name, const DataValue& parameters) {
    const DataValue* argument = parameters.Find(name);
    if (!argument) use.Fail(fmt::format("there is no parameter '{}'{}", name, SuggestName(name, Keys(parameters))));
    return *argument;
}

// Replaces each `$name` by its parameter's value, which may be a whole list or map. Values put in
// are not searched again, so a `$` inside an argument stays as written.
DataValue Substituted(const DataValue& value, const DataValue& parameters) {
    if (IsParameter(value)) return Argument(value, std::string_view(value.Text()).substr(1), parameters);
    if (value.Items().empty()) return value;

    DataValue result(value.GetKind());
    result.SetPlace(value.Place());
    for (const DataValue& item : value.Items()) {
        if (value.IsMap()) {
            result.Add(item.Key(), Substituted(item, parameters));
        } else if (IsParameter(item) && item.Text().ends_with(Splice)) {
            // `$items...` in a list has 9 characters; dropping the `$` and the 3 dots leaves the 5
            // of `items`, whose own items are added one by one. As a map member it would be looked
            // up with the dots in its name.
            const DataValue& list =
                Argument(item, item.Text().substr(1, item.Text().size() - 1 - Splice.size()), parameters);
            if (!list.IsList()) list.Fail("expected a list");
            for (const DataValue& spliced : list.Items()) result.Add(spliced);
        } else {
            result.Add(Substituted(item, parameters));
        }
    }
    return result;
}

// Gathers matches at every depth in `found`, and every name it passes in `others` for the spelling
// hint. The pointers hold until a `children` list changes.
void CollectNamed(DataValue& node, std::string_view name, std::vector<DataValue*>& found,
                  std::vector<std::string_view>& others) {
    DataValue* children = node.Find("children");
    if (!children) return;
    for (DataValue& child : children->Items()) {
        const std::string& childName = std::as_const(child)["name"].Text();
        if (childName == name) found.push_back(&child);
        others.emplace_back(childName);
        CollectNamed(child, name, found, others);
    }
}

// For `body/arm`, finds `body` anywhere below `node`, then `arm` anywhere below that. A longer
// path thus settles which of several equal names is meant.
DataValue& FindOverridden(DataValue& node, std::string_view path, const DataValue& changes) {
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    std::vector<DataValue*> found;
    std::vector<std::string_view> others;
    CollectNamed(node, name, found, others);
    if (found.empty())
        changes.Fail(fmt::format("there is no node '{}' to override{}", name, SuggestName(name, others)));
    if (found.size() > 1) {
        // A direct child wins over deeper ones.
        const std::vector<DataValue>& children = node.Find("children")->Items();
        std::erase_if(found, [&](const DataValue* match) {
            return std::ranges::none_of(children, [match](const DataValue& child) { return &child == match; });
        });
        if (found.size() != 1) changes.Fail(fmt::format("several nodes are named '{}'; give a path", name));
    }
    return slash == std::string_view::npos ? *found[0] : FindOverridden(*found[0], path.substr(slash + 1), changes);
}

} // namespace

// With params {speed: 2, color: null} and arguments {color: red, size: 3}, speed stays 2, color
// becomes red, and size goes into the base's `with`; without a base, size is an error. A null
// default marks a parameter that must be given.
DataValue Expander::OpenDefinition(const DataValue& name, DataValue arguments, std::string_view baseKey) {
    if (!name.IsText()) name.Fail("expected a name");
    if (std::ranges::find(open, name.Text()) != open.end()) name.Fail(fmt::format("'{}' includes itself", name.Text()));
    open.push_back(name.Text());

    DataValue definition = library.Find(folder, name.Text(), name.Place());
    DataValue parameters = TakeMap(definition, "params");
    for (const DataValue& parameter : parameters.Items()) {
        if (parameter.IsNull() && !arguments.Find(parameter.Key())) {
            throw MissingParameterError(name.Place(),
                                        fmt::format("'{}' needs the parameter '{}'", name.Text(), parameter.Key()));
        }
    }

    // What this definition does not declare is meant for its base.
    DataValue forBase = DataValue::Map();
    for (const DataValue& argument : arguments.Items()) {
        const bool isOwn = parameters.Find(argument.Key());
        if (!isOwn && !definition.Find(baseKey))
            argument.Fail("unknown parameter" + SuggestName(argument.Key(), Keys(parameters)));
        (isOwn ? parameters : forBase).Set(argument.Key(), argument);
    }
    if (!parameters.IsNull()) definition = Substituted(definition, parameters);
    // Added after substitution, and with `Set`, so passed-on arguments win over the definition's
    // own `with`.
    if (!forBase.Items().empty()) {
        DataValue with = TakeMap(definition, "with");
        for (const DataValue& argument : forBase.Items()) with.Set(argument.Key(), argument);
        definition.Set("with", std::move(with));
    }
    return definition;
}

// Works from the farthest base towards the reference. Only a `like` at the top is resolved; a
// nested one stays in the result.
DataValue Expander::ExpandAsset(DataValue reference) {
    if (reference.IsText()) {
        DataValue definition = OpenDefinition(reference, {}, "like");
        return definition.IsMap() ? ExpandAsset(std::move(definition)) : definition;
    }
    if (!reference.Find("like")) return reference;

    const DataValue base = reference.Take("like");
    DataValue result = OpenDefinition(base, TakeMap(reference, "with"), "like");
    if (result.IsMap()) result = ExpandAsset(std::move(result));
    // Once `like` and `with` are taken, nothing may be left; merging that empty map into a base
    // that is not a map would replace the base.
    if (!reference.Items().empty()) result.Merge(reference);
    return result;
}

DataValue Expander::ExpandNode(DataValue node) {
    if (!node.IsMap()) node.Fail("expected a node");
    DataValue result = DataValue::Map();
    if (node.Find("template")) {
        const DataValue base = node.Take("template");
        DataValue definition = OpenDefinition(base, TakeMap(node, "with"), "template");
        // A definition without a name is called after its template; `node` can still replace that
        // in `ApplyToNode`.
        if (definition.IsMap() && !definition.Find("name")) definition.Set("name", base);
        result = ExpandNode(std::move(definition));
        // Leaving the name in `open` would make a sibling that uses the same template look like an
        // inclusion of itself.
        open.pop_back();
    }
    if (!node.Place().file.empty()) result.SetPlace(node.Place());
    ApplyToNode(result, std::move(node));
    return result;
}

void Expander::ApplyToNode(DataValue& node, DataValue changes) {
    DataValue children = changes.Take("children");
    DataValue overrides = TakeMap(changes, "overrides");

    for (DataValue& change : changes.Items()) {
        const std::string key = change.Key();
        const bool isComponent = !key.empty() && key[0] >= 'A' && key[0] <= 'Z';
        DataValue* inherited = node.Find(key);
        if (isComponent && change.Text() == "remove") {
            if (!inherited) change.Fail("there is no such component to remove");
            node.Take(key);
        } else if (!inherited) {
            node.Add(key, std::move(change));
        } else if (!isComponent || !change.IsNull()) {
            // A component written with no content keeps what it inherits, whereas a null for any
            // other key reaches `Merge` and overwrites.
            inherited->Merge(change);
        }
    }

    if (!children.IsNull()) {
        if (!children.IsList()) children.Fail("expected a list of nodes");
        if (!node.Find("children")) node.Set("children", DataValue::List());
        for (DataValue& child : children.Items()) node.Find("children")->Add(ExpandNode(std::move(child)));
    }

    // Runs last so that a path can also reach children added above or by an earlier override.
    for (DataValue& override : overrides.Items()) {
        if (!override.IsMap()) override.Fail("expected the node's changes");
        DataValue& target = FindOverridden(node, override.Key(), override);
        ApplyToNode(target, std::move(override));
    }
}

} // namespace engine
