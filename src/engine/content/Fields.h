#pragma once

#include <array>
#include <list>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Curve.h"
#include "engine/base/Names.h"
#include "engine/content/DataValue.h"
#include "engine/content/JsonText.h"

namespace engine {

class NodeFinder;

/// How values are being read.
struct ReadContext {
    /// Stored data is read with tolerance, and holds enumerations as numbers. Content is read strictly.
    bool isRecord = false;
    /// Resolves references while a component is being read.
    const NodeFinder* nodes = nullptr;
};

/// Reads a `T` from data, and writes it where that makes sense. Specialise it for a type with a notation of its own;
/// a type with `Describe` needs nothing. `Read` reports a fault with `DataValue::Fail`.
template <class T>
struct Codec;

/// Appends the JSON text of a value: straight from the value where its codec has `AppendJson`, through a `DataValue`
/// where it has only `Write`. The text is the same either way.
template <class T>
void AppendJson(const T& value, std::string& out);

/// The one visitor for a type's stored fields: it reads content, and reads and writes JSON records.
///
///     void Describe(Fields& fields) {
///         fields.Required("zone", zone);
///         fields.Optional("duration", duration);
///         fields.Check(duration > 0, "duration must be above 0");
///     }
class Fields {
public:
    /// Reads from a map; null counts as an empty one.
    Fields(const DataValue& source, const ReadContext& context);
    /// Writes into a map.
    explicit Fields(DataValue& target) : target(&target) {}
    /// Appends the members of a JSON object, without its braces, to a text.
    explicit Fields(std::string& json) : json(&json) {}

    /// Content must give this field.
    template <class T>
    void Required(std::string_view name, T& field) {
        Visit(name, true, &field, Access<T>);
    }
    /// The field keeps its default unless the data gives it.
    template <class T>
    void Optional(std::string_view name, T& field) {
        Visit(name, false, &field, Access<T>);
    }

    /// A rule that content must keep; breaking it throws, with the place being read.
    void Check(bool holds, std::string_view rule) const;

    bool IsReading() const { return source != nullptr; }
    bool Has(std::string_view name) const { return source && source->Find(name); }
    SourcePlace Place() const { return source ? source->Place() : SourcePlace{}; }

    /// Ends the reading of content: a member that nobody asked for is an error.
    void Finish() const;

private:
    using Accessor = void (*)(void* field, const DataValue* from, DataValue* to, std::string* json, const ReadContext&);

    template <class T>
    static void Access(void* field, const DataValue* from, DataValue* to, std::string* json,
                       const ReadContext& context) {
        T& value = *static_cast<T*>(field);
        if (from) {
            Codec<T>::Read(*from, value, context);
        } else if constexpr (requires { Codec<T>::Write(value); }) {
            if (json) {
                AppendJson(value, *json);
            } else {
                *to = Codec<T>::Write(value);
            }
        } else {
            throw std::logic_error("a field of this type cannot be written");
        }
    }

    void Visit(std::string_view name, bool required, void* field, Accessor access);

    const DataValue* source = nullptr;
    DataValue* target = nullptr;
    std::string* json = nullptr;
    bool isFirstMember = true;
    ReadContext context;
    /// The names asked for, kept inside the reader while they are few, so that reading a component costs no
    /// allocation for them.
    std::span<const std::string_view> Known() const {
        return knownCount <= fewKnown.size() ? std::span<const std::string_view>(fewKnown.data(), knownCount)
                                             : std::span<const std::string_view>(manyKnown);
    }
    void AddKnown(std::string_view name);
    bool IsUnknown(std::string_view name) const {
        const std::span<const std::string_view> known = Known();
        return std::ranges::find(known, name) == known.end();
    }

    std::array<std::string_view, 16> fewKnown;
    std::vector<std::string_view> manyKnown;
    std::size_t knownCount = 0;
};

/// Reads a piece of content, strictly.
template <class T>
T ReadContent(const DataValue& value) {
    T result{};
    Codec<T>::Read(value, result, {});
    return result;
}

template <class T>
concept Described = requires(T& value, Fields& fields) { value.Describe(fields); };

template <Described T>
struct Codec<T> {
    static void Read(const DataValue& value, T& out, const ReadContext& context) {
        Fields fields(value, context);
        out.Describe(fields);
        fields.Finish();
    }
    static DataValue Write(const T& value) {
        DataValue map = DataValue::Map();
        Fields fields(map);
        // `Describe` serves both directions, and changes nothing while writing.
        const_cast<T&>(value).Describe(fields);
        return map;
    }
    static void AppendJson(const T& value, std::string& out) {
        out += '{';
        Fields fields(out);
        const_cast<T&>(value).Describe(fields);
        out += '}';
    }
};

#define ENGINE_DECLARE_CODEC(Type)                                               \
    template <>                                                                  \
    struct Codec<Type> {                                                         \
        static void Read(const DataValue& value, Type& out, const ReadContext&); \
        static DataValue Write(const Type& value);                               \
    }

/// For the types that records are made of, which are also written straight to text.
#define ENGINE_DECLARE_TEXT_CODEC(Type, append)                                  \
    template <>                                                                  \
    struct Codec<Type> {                                                         \
        static void Read(const DataValue& value, Type& out, const ReadContext&); \
        static DataValue Write(const Type& value);                               \
        static void AppendJson(const Type& value, std::string& out) {            \
            append(value, out);                                                  \
        }                                                                        \
    }

ENGINE_DECLARE_TEXT_CODEC(bool, json::AppendBool);
ENGINE_DECLARE_TEXT_CODEC(int, json::AppendInteger);
ENGINE_DECLARE_TEXT_CODEC(std::int64_t, json::AppendInteger);
ENGINE_DECLARE_TEXT_CODEC(float, json::AppendNumber);
ENGINE_DECLARE_TEXT_CODEC(double, json::AppendNumber);
ENGINE_DECLARE_TEXT_CODEC(std::string, json::AppendText);
/// Vectors are lists; one number stands for all components.
ENGINE_DECLARE_CODEC(Vec2);
ENGINE_DECLARE_CODEC(Vec3);
ENGINE_DECLARE_CODEC(Vec4);
ENGINE_DECLARE_CODEC(IVec2);
/// Euler angles.
ENGINE_DECLARE_CODEC(Quat);
/// A palette name or "#rrggbb[aa]", either with an alpha after a blank ("ink 0.5"); or [r, g, b] or [r, g, b, a].
ENGINE_DECLARE_CODEC(Color);
/// Taken as it is, for a field whose shape its reader decides.
ENGINE_DECLARE_TEXT_CODEC(DataValue, json::AppendValue);

#undef ENGINE_DECLARE_CODEC
#undef ENGINE_DECLARE_TEXT_CODEC

/// A list of keys [time, value], [time, value, slope] or [time, value, in, out], level where no slope is given; or
/// {linear: [keys]}; or one number.
template <>
struct Codec<Curve> {
    static void Read(const DataValue& value, Curve& out, const ReadContext&);
};

namespace detail {
int ReadEnum(const DataValue& value, std::span<const std::string_view> names, const ReadContext& context);
}

/// Content names the enumerator. A record holds its number, which may be one that the enumeration lacks.
template <class E>
    requires std::is_enum_v<E>
struct Codec<E> {
    static void Read(const DataValue& value, E& out, const ReadContext& context) {
        out = static_cast<E>(detail::ReadEnum(value, EnumNames<E>(), context));
    }
    static DataValue Write(E value) { return static_cast<int>(value); }
    static void AppendJson(E value, std::string& out) { json::AppendInteger(static_cast<int>(value), out); }
};

namespace detail {
template <class Items>
void AppendJsonList(const Items& items, std::string& out) {
    out += '[';
    bool isFirst = true;
    for (const auto& item : items) {
        if (!std::exchange(isFirst, false)) out += ',';
        AppendJson(item, out);
    }
    out += ']';
}

template <class Items>
DataValue WriteList(const Items& items) {
    DataValue list = DataValue::List();
    for (const auto& item : items) list.Add(Codec<std::decay_t<decltype(item)>>::Write(item));
    return list;
}
} // namespace detail

template <class T>
struct Codec<std::vector<T>> {
    static void Read(const DataValue& value, std::vector<T>& out, const ReadContext& context) {
        if (!value.IsList()) value.Fail("expected a list");
        std::vector<T> items;
        items.reserve(value.Items().size());
        for (const DataValue& item : value.Items()) {
            try {
                T read{};
                Codec<T>::Read(item, read, context);
                items.push_back(std::move(read));
            } catch (const ContentError&) {
                // One damaged item must not cost a player the rest of a saved list.
                if (!context.isRecord) throw;
            }
        }
        if (items.empty() && !value.Items().empty()) value.Fail("a list of the wrong type");
        out = std::move(items);
    }
    static DataValue Write(const std::vector<T>& items)
        requires requires(T item) { Codec<T>::Write(item); }
    {
        return detail::WriteList(items);
    }
    static void AppendJson(const std::vector<T>& items, std::string& out)
        requires requires(T item) { Codec<T>::Write(item); }
    {
        detail::AppendJsonList(items, out);
    }
};

/// As a vector. A list that cannot be read leaves the items as they were.
template <class T>
struct Codec<std::list<T>> {
    static void Read(const DataValue& value, std::list<T>& out, const ReadContext& context) {
        std::vector<T> items;
        Codec<std::vector<T>>::Read(value, items, context);
        out.assign(std::make_move_iterator(items.begin()), std::make_move_iterator(items.end()));
    }
    static DataValue Write(const std::list<T>& items)
        requires requires(T item) { Codec<T>::Write(item); }
    {
        return detail::WriteList(items);
    }
    static void AppendJson(const std::list<T>& items, std::string& out)
        requires requires(T item) { Codec<T>::Write(item); }
    {
        detail::AppendJsonList(items, out);
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(const DataValue& value, std::optional<T>& out, const ReadContext& context) {
        if (value.IsNull()) return out.reset();
        T read{};
        Codec<T>::Read(value, read, context);
        out = std::move(read);
    }
    static DataValue Write(const std::optional<T>& value)
        requires requires(T item) { Codec<T>::Write(item); }
    {
        return value ? Codec<T>::Write(*value) : DataValue();
    }
    static void AppendJson(const std::optional<T>& value, std::string& out)
        requires requires(T item) { Codec<T>::Write(item); }
    {
        if (value) return engine::AppendJson(*value, out);
        json::AppendNull(out);
    }
};

/// A map whose keys are texts or enumerators.
template <class Key, class T, class Compare>
struct Codec<std::map<Key, T, Compare>> {
    static void Read(const DataValue& value, std::map<Key, T, Compare>& out, const ReadContext& context) {
        if (!value.IsMap()) value.Fail("expected a map");
        out.clear();
        for (const DataValue& member : value.Items()) {
            DataValue key(member.Key());
            key.SetPlace(member.Place());
            Codec<T>::Read(member, out[ReadContent<Key>(key)], context);
        }
    }
};

template <class T>
void AppendJson(const T& value, std::string& out) {
    if constexpr (requires { Codec<T>::AppendJson(value, out); }) {
        Codec<T>::AppendJson(value, out);
    } else {
        json::AppendValue(Codec<T>::Write(value), out);
    }
}

} // namespace engine
