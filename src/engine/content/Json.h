#pragma once

#include "engine/content/Fields.h"

namespace engine {

/// Nothing for a text that is not JSON, nests deeper than 64 or is larger than 8 MiB.
std::optional<DataValue> ParseJson(std::string_view text);

/// Compact JSON. Bytes that are not UTF-8 become the replacement character.
std::string WriteJson(const DataValue& value);

/// The JSON text of a record: a type with `Describe`. Enumerations are written as their numbers. The same text as
/// `WriteJson(Codec<Record>::Write(record))`, written straight from the fields.
template <class Record>
std::string ToJson(const Record& record) {
    std::string text;
    AppendJson(record, text);
    return text;
}

/// Takes the members that the text has into `record`. Unknown members are ignored, and one of the wrong type leaves
/// its field alone. False, with nothing changed, when the text is not a JSON object.
template <class Record>
bool FromJson(std::string_view text, Record& record) {
    const std::optional<DataValue> value = ParseJson(text);
    if (!value || !value->IsMap()) return false;
    Codec<Record>::Read(*value, record, ReadContext{.isRecord = true});
    return true;
}

} // namespace engine
