/*
 * Holds parsed data as a tree in which every scalar stays as its characters; a number is parsed
 * only when `AsNumber` or `AsInteger` asks. A map is a vector of values that each carry their own
 * key, so lookup scans in order and the first match wins. Assigning a value also brings its key
 * and place along, which is why `Set`, `Add` and `Merge` put the key right themselves.
 */
#include "engine/content/DataValue.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include <fmt/core.h>

namespace engine {

namespace {

template <class Number>
DataValue Shortest(Number value) {
    if (!std::isfinite(value)) return {};
    std::array<char, 32> digits;
    char* end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    return DataValue(DataValue::Kind::Number, std::string(digits.data(), end));
}

template <class Number>
std::optional<Number> Parse(const std::string& text) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    return result.ec == std::errc() && result.ptr == end ? std::optional(number) : std::nullopt;
}

} // namespace

ContentError::ContentError(SourcePlace place, std::string_view reason)
    : runtime_error(place.file.empty() ? std::string(reason)
                                       : fmt::format("{}:{}: {}", place.file, place.line, reason)) {}

DataValue::DataValue(bool value) : kind(Kind::Bool), text(value ? "true" : "false") {}
DataValue::DataValue(std::int64_t value) : kind(Kind::Number), text(std::to_string(value)) {}
DataValue::DataValue(float value) : DataValue(Shortest(value)) {}
DataValue::DataValue(double value) : DataValue(Shortest(value)) {}

std::optional<bool> DataValue::AsBool() const {
    return kind == Kind::Bool ? std::optional(text == "true") : std::nullopt;
}

std::optional<double> DataValue::AsNumber() const {
    return kind == Kind::Number ? Parse<double>(text) : std::nullopt;
}

std::optional<std::int64_t> DataValue::AsInteger() const {
    if (kind != Kind::Number) return std::nullopt;
    if (const auto whole = Parse<std::int64_t>(text)) return whole;
    constexpr double LargestExact = 9e15;
    const auto number = AsNumber();
    if (!number || *number != std::floor(*number) || std::abs(*number) > LargestExact) return std::nullopt;
    return static_cast<std::int64_t>(*number);
}

void DataValue::SetText(std::string_view value) {
    kind = Kind::Text;
    text.assign(value);
    items.clear();
}

const DataValue* DataValue::Find(std::string_view name) const {
    if (!IsMap()) return nullptr;
    const auto found = std::ranges::find(items, name, &DataValue::key);
    return found == items.end() ? nullptr : &*found;
}

DataValue* DataValue::Find(std::string_view name) {
    return const_cast<DataValue*>(std::as_const(*this).Find(name));
}

const DataValue& DataValue::operator[](std::string_view name) const {
    static const DataValue missing;
    const DataValue* member = Find(name);
    return member ? *member : missing;
}

DataValue& DataValue::Set(std::string_view name, DataValue value) {
    DataValue* member = Find(name);
    if (!member) return Add(std::string(name), std::move(value));
    // The move below overwrites the member's key too, so the new value needs the name first.
    value.key = name;
    *member = std::move(value);
    return *this;
}

DataValue DataValue::Take(std::string_view name) {
    DataValue* member = Find(name);
    if (!member) return {};
    DataValue taken = std::move(*member);
    // Later members shift down, so pointers from `Find` to them go stale.
    items.erase(items.begin() + (member - items.data()));
    return taken;
}

DataValue& DataValue::Add(DataValue item) {
    kind = Kind::List;
    item.key.clear();
    items.push_back(std::move(item));
    return *this;
}

DataValue& DataValue::Add(std::string name, DataValue member) {
    kind = Kind::Map;
    member.key = std::move(name);
    items.push_back(std::move(member));
    return *this;
}

// Merging {b: {d: 3}} into {a: 1, b: {c: 2}} gives {a: 1, b: {c: 2, d: 3}}; a list or null in
// `overrides` replaces what was there.
void DataValue::Merge(const DataValue& overrides) {
    // A map that names its own base is a whole definition, not a list of changes.
    if (!IsMap() || !overrides.IsMap() || overrides.Find("like") || overrides.Find("template")) {
        // Assignment brings the key of `overrides`, but this value must stay findable under its
        // own.
        std::string ownKey = std::move(key);
        *this = overrides;
        key = std::move(ownKey);
        return;
    }
    if (!overrides.place.file.empty()) place = overrides.place;
    for (const DataValue& member : overrides.items) {
        if (DataValue* own = Find(member.key)) {
            own->Merge(member);
        } else {
            items.push_back(member);
        }
    }
}

void DataValue::Fail(std::string_view reason) const {
    throw ContentError(place, key.empty() ? std::string(reason) : fmt::format("{}: {}", key, reason));
}

} // namespace engine
