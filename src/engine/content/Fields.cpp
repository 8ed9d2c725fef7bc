/*
 * Drives one `Describe` call in three modes, chosen by which of `json`, `target` and `source` is
 * set: appending JSON text, filling a map, or reading one. Records are read with tolerance, while
 * content must give its required fields and is checked by `Finish` for members that no field asked
 * for. That check relies on the names `Visit` has recorded, so `Finish` must come after every
 * field.
 */
#include "engine/content/Fields.h"

#include <fmt/core.h>

namespace engine {

namespace {
constexpr std::size_t LikelyTypoDistance = 2;
}

// Null counts as an empty map in content only; in a record it fails, like any other value that is
// not a map.
Fields::Fields(const DataValue& source, const ReadContext& context) : source(&source), context(context) {
    if (!source.IsMap() && (context.isRecord || !source.IsNull())) source.Fail("expected a map of fields");
}

void Fields::Visit(std::string_view name, bool required, void* field, Accessor access) {
    if (json) {
        if (!std::exchange(isFirstMember, false)) *json += ',';
        json::AppendText(name, *json);
        *json += ':';
        access(field, nullptr, nullptr, json, context);
        return;
    }
    if (target) {
        DataValue written;
        access(field, nullptr, &written, nullptr, context);
        target->Set(name, std::move(written));
        return;
    }

    const DataValue* member = source->Find(name);
    if (context.isRecord) {
        try {
            if (member) access(field, member, nullptr, nullptr, context);
        } catch (const ContentError&) { // NOLINT(bugprone-empty-catch): the field keeps its default.
        }
        return;
    }

    if (required && (!member || member->IsNull())) {
        std::string reason = fmt::format("the required field '{}' is missing", name);
        for (const DataValue& other : source->Items()) {
            if (&other != member && SpellingDistance(other.Key(), name) <= LikelyTypoDistance &&
                IsUnknown(other.Key())) {
                reason += fmt::format(" (is '{}' meant to be it?)", other.Key());
            }
        }
        Check(false, reason);
    }
    // Prefers the key held by `source`; a name with no member must itself stay valid until
    // `Finish`.
    AddKnown(member ? member->Key() : name);
    if (member) access(field, member, nullptr, nullptr, context);
}

// The first 16 names fit in `fewKnown`; the 17th copies them all to `manyKnown`, which then holds
// the full list for `Known`.
void Fields::AddKnown(std::string_view name) {
    if (knownCount < fewKnown.size()) {
        fewKnown[knownCount] = name;
    } else {
        if (knownCount == fewKnown.size()) manyKnown.assign(fewKnown.begin(), fewKnown.end());
        manyKnown.push_back(name);
    }
    ++knownCount;
}

// Silent while writing and for records, so stored values that break a rule still load.
void Fields::Check(bool holds, std::string_view rule) const {
    if (holds || !source || context.isRecord) return;
    throw IncompleteError(source->Place(),
                          source->Key().empty() ? std::string(rule) : fmt::format("{}: {}", source->Key(), rule));
}

void Fields::Finish() const {
    if (!source || context.isRecord) return;
    for (const DataValue& member : source->Items()) {
        if (IsUnknown(member.Key())) {
            member.Fail("unknown field" + SuggestName(member.Key(), Known()));
        }
    }
}

} // namespace engine
