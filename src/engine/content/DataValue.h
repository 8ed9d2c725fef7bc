#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Where something was written.
struct SourcePlace {
    /// Stays valid for the life of the process; empty for data that came from no file.
    std::string_view file;
    int line = 0;
};

/// A fault in a content or settings file. Its text starts with the file and the line.
class ContentError : public std::runtime_error {
public:
    ContentError(SourcePlace place, std::string_view reason);
};

/// Something is missing that whoever uses the definition could still supply.
class IncompleteError : public ContentError {
public:
    using ContentError::ContentError;
};

class MissingParameterError : public IncompleteError {
public:
    using IncompleteError::IncompleteError;
};

/// Parsed YAML or JSON: a scalar, a list, or a map that keeps its members in order.
class DataValue {
public:
    enum class Kind : std::uint8_t { Null, Bool, Number, Text, List, Map };

    DataValue() = default;
    DataValue(bool value);
    DataValue(int value) : DataValue(std::int64_t{value}) {}
    DataValue(std::int64_t value);
    /// Floats are kept in the shortest form that reads back the same; those that are not finite become null.
    DataValue(float value);
    DataValue(double value);
    DataValue(std::string value) : kind(Kind::Text), text(std::move(value)) {}
    DataValue(std::string_view value) : DataValue(std::string(value)) {}
    DataValue(const char* value) : DataValue(std::string(value)) {}
    /// A scalar as it was spelt, or an empty list or map.
    explicit DataValue(Kind kind, std::string spelling = {}) : kind(kind), text(std::move(spelling)) {}
    static DataValue List() { return DataValue(Kind::List); }
    static DataValue Map() { return DataValue(Kind::Map); }

    Kind GetKind() const { return kind; }
    bool IsNull() const { return kind == Kind::Null; }
    bool IsText() const { return kind == Kind::Text; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }
    bool IsScalar() const { return !IsNull() && !IsList() && !IsMap(); }

    /// A scalar's characters; empty for anything else.
    const std::string& Text() const { return text; }
    std::optional<bool> AsBool() const;
    std::optional<double> AsNumber() const;
    /// Only for a number without a fraction that fits.
    std::optional<std::int64_t> AsInteger() const;

    /// Makes this a text, in the room that its characters already have.
    void SetText(std::string_view value);

    /// A list's items or a map's members.
    const std::vector<DataValue>& Items() const { return items; }
    std::vector<DataValue>& Items() { return items; }
    /// The name under which this value stands in its map.
    const std::string& Key() const { return key; }

    const DataValue* Find(std::string_view name) const;
    DataValue* Find(std::string_view name);
    /// The member, or a null value when there is none.
    const DataValue& operator[](std::string_view name) const;
    /// Replaces the member in its place or appends it, and returns this map.
    DataValue& Set(std::string_view name, DataValue value);
    /// Takes the member out; a null value when there is none.
    DataValue Take(std::string_view name);
    /// Appends to this list and returns it.
    DataValue& Add(DataValue item);
    /// Appends to this map without looking for a member of that name, and returns it.
    DataValue& Add(std::string name, DataValue member);

    /// Lays `overrides` over this value: maps merge member by member, anything else replaces.
    void Merge(const DataValue& overrides);

    SourcePlace Place() const { return place; }
    void SetPlace(SourcePlace where) { place = where; }
    /// Throws a `ContentError` at this value's place.
    [[noreturn]] void Fail(std::string_view reason) const;

private:
    Kind kind = Kind::Null;
    std::string key;
    std::string text;
    std::vector<DataValue> items;
    SourcePlace place;
};

} // namespace engine
