/*
 * Turns JSON text into a `DataValue` tree and writes such a tree back as compact JSON. Parsing
 * feeds nlohmann's SAX events to a reader that assembles the tree in a `DataBuilder`, so no
 * nlohmann document is built in between. A handler that returns false ends the parse, and
 * `ParseJson` then gives nothing. Writing appends to a string that the caller owns, and
 * `AppendValue` recurses through lists and maps.
 */
#include "engine/content/Json.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/content/DataBuilder.h"

namespace engine {

namespace {

using Json = nlohmann::json;

// 8 * 1,048,576 = 8,388,608 bytes; a text of exactly this size is still parsed.
constexpr std::size_t MaxJsonBytes = 8 << 20;

/// Of members with one name, the last holds.
DataValue WithoutRepeatedKeys(DataValue map) {
    std::unordered_map<std::string, std::size_t> positions;
    DataValue unique = DataValue::Map();
    for (DataValue& member : map.Items()) {
        // The size is taken before the insertion, so a new key gets the next free index, while a
        // known key keeps its old one. Members a, b, a get 0, 1, 0: the second a overwrites slot
        // 0, and the result is the last a followed by b.
        const auto [position, isNew] = positions.emplace(member.Key(), positions.size());
        if (isNew) unique.Items().emplace_back();
        unique.Items()[position->second] = std::move(member);
    }
    return unique;
}

class JsonReader final : public Json::json_sax_t {
public:
    DataValue TakeResult() { return builder.TakeResult(); }

    bool null() override { return Add({}); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(std::int64_t value) override { return Add(value); }
    // nlohmann reports integers without a minus sign here. They can exceed `std::int64_t`, as
    // 18446744073709551615 does, so they are kept as decimal text.
    bool number_unsigned(std::uint64_t value) override { return AddNumber(std::to_string(value)); }
    // Keeps the spelling of the source instead of the parsed double, so no digits are lost.
    // Integers too large for 64 bits arrive here too.
    bool number_float(double, const std::string& text) override { return AddNumber(text); }
    bool string(std::string& text) override { return Add(std::move(text)); }
    bool binary(Json::binary_t&) override { return false; }
    // The builder refuses a container that nests too deep, and its false stops the parse.
    bool start_object(std::size_t) override { return builder.Open(DataValue::Map()); }
    // A container joins its parent only when it is closed, so repeated keys are settled once all
    // members are known.
    bool end_object() override { return Add(WithoutRepeatedKeys(builder.Close())); }
    bool start_array(std::size_t) override { return builder.Open(DataValue::List()); }
    bool end_array() override { return Add(builder.Close()); }
    bool parse_error(std::size_t, const std::string&, const Json::exception&) override { return false; }

    bool key(std::string& name) override {
        builder.SetKey(std::move(name));
        return true;
    }

private:
    bool AddNumber(const std::string& text) { return Add(DataValue(DataValue::Kind::Number, text)); }

    bool Add(DataValue value) {
        builder.Add(std::move(value));
        return true;
    }

    DataBuilder builder;
};

/// Printable ASCII: whatever its escapes, sure to be valid UTF-8. A save is all such text, and is written often.
bool IsPrintableAscii(std::string_view text) {
    // Bytes from 0x80 up fail either way: as negative numbers where `char` is signed, as too large
    // where it is not.
    return std::ranges::all_of(text, [](char c) { return c >= 0x20 && c < 0x7f; });
}

/// The spelling of a JSON number, checked without the parser's allocations.
bool IsJsonNumber(std::string_view text) {
    std::size_t at = 0;
    const auto digits = [&] {
        const std::size_t start = at;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
        return at - start;
    };
    if (at < text.size() && text[at] == '-') ++at;
    // A leading zero must stand alone. For "012" the cursor stops at 1, and the comparison with
    // the size, 3, rejects the text.
    if (at < text.size() && text[at] == '0') {
        ++at;
    } else if (digits() == 0) {
        return false;
    }
    if (at < text.size() && text[at] == '.') {
        ++at;
        if (digits() == 0) return false;
    }
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
        if (digits() == 0) return false;
    }
    return at == text.size();
}

// Instantiated for each type, because the shortest form depends on it: 0.1f gives "0.1", but would
// give "0.10000000149011612" if widened to double first.
template <class Number>
void AppendShortest(Number value, std::string& out) {
    // JSON has no spelling for infinity or NaN; `std::to_chars` would write "inf" or "nan".
    if (!std::isfinite(value)) return json::AppendNull(out);
    // The longest shortest form of a double takes 24 characters, as in "-2.2250738585072014e-308".
    std::array<char, 32> digits;
    const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    out.append(std::string_view(digits.data(), end));
}

} // namespace

void json::AppendNull(std::string& out) {
    out += "null";
}

void json::AppendBool(bool value, std::string& out) {
    out += value ? "true" : "false";
}

void json::AppendInteger(std::int64_t value, std::string& out) {
    std::array<char, 24> digits;
    const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    out.append(std::string_view(digits.data(), end));
}

void json::AppendNumber(float value, std::string& out) {
    AppendShortest(value, out);
}

void json::AppendNumber(double value, std::string& out) {
    AppendShortest(value, out);
}

void json::AppendText(std::string_view text, std::string& out) {
    if (!IsPrintableAscii(text)) {
        // Handles control characters and everything beyond ASCII. The `replace` handler matters:
        // by default `dump` throws on invalid UTF-8.
        out += Json(std::string(text)).dump(-1, ' ', false, Json::error_handler_t::replace);
        return;
    }
    out += '"';
    for (std::size_t start = 0; start < text.size();) {
        // Copies whole runs between characters that need a backslash; `std::min` turns "not found"
        // into the end of the text. For a"b the rounds append a, then \", then b.
        const std::size_t escaped = std::min(text.find_first_of("\\\"", start), text.size());
        out.append(text.substr(start, escaped - start));
        if (escaped == text.size()) break;
        out += '\\';
        out += text[escaped];
        start = escaped + 1;
    }
    out += '"';
}

void json::AppendValue(const DataValue& value, std::string& out) {
    switch (value.GetKind()) {
        case DataValue::Kind::Null: AppendNull(out); return;
        case DataValue::Kind::Bool: out += value.Text(); return;
        case DataValue::Kind::Text: AppendText(value.Text(), out); return;
        // `Json::accept` is asked only when the cheap check says no. A spelling that fails both is
        // written anew from its parsed value, or from 0 if it has none.
        case DataValue::Kind::Number:
            // YAML allows spellings that JSON does not, such as ".5".
            out += IsJsonNumber(value.Text()) || Json::accept(value.Text())
                       ? value.Text()
                       : DataValue(value.AsNumber().value_or(0)).Text();
            return;
        case DataValue::Kind::List:
        case DataValue::Kind::Map: break;
    }
    out += value.IsMap() ? '{' : '[';
    for (const DataValue& item : value.Items()) {
        // The first item is recognised by its address, so the comma goes before every item but
        // that one.
        if (&item != value.Items().data()) out += ',';
        if (value.IsMap()) {
            AppendText(item.Key(), out);
            out += ':';
        }
        AppendValue(item, out);
    }
    out += value.IsMap() ? '}' : ']';
}

std::optional<DataValue> ParseJson(std::string_view text) {
    JsonReader reader;
    // The size is checked before any parsing. `sax_parse` is strict by default, so text after the
    // first value also makes it fail.
    if (text.size() > MaxJsonBytes || !Json::sax_parse(text, &reader)) return std::nullopt;
    return reader.TakeResult();
}

std::string WriteJson(const DataValue& value) {
    std::string text;
    json::AppendValue(value, text);
    return text;
}

} // namespace engine
