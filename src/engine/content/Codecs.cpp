/*
 * Reads the engine's basic values from content data and writes them back. Narrow readers build on
 * wider ones, an int on the 64-bit reader and a float on the double, and add their own range
 * check. They rely on Fail not returning, as they use the value right after a check. A colour
 * given by name goes through the asset cache to the palette and from there back to the colour
 * reader.
 */
#include <array>
#include <charconv>

#include <fmt/core.h>

#include "engine/content/Asset.h"
#include "engine/content/Fields.h"

namespace engine {

namespace {

/// A name of the palette, which may in turn be given by another.
struct PaletteColor {
    static constexpr std::string_view Folder = "palette";
    Color color;
};

template <class Vector>
void ReadVector(const DataValue& value, Vector& out) {
    using Element = typename Vector::value_type;
    if (value.AsNumber()) {
        // One number fills every component, so 2 read as a Vec3 gives (2, 2, 2).
        out = Vector(ReadContent<Element>(value));
        return;
    }
    if (!value.IsList() || std::ssize(value.Items()) != Vector::length()) {
        value.Fail(fmt::format("expected a list of {} numbers", Vector::length()));
    }
    // Filled apart from out, which keeps its old value when an element fails.
    Vector read;
    for (int i = 0; i < Vector::length(); ++i) read[i] = ReadContent<Element>(value.Items()[i]);
    out = read;
}

template <class Vector>
DataValue WriteVector(const Vector& vector) {
    DataValue list = DataValue::List();
    for (int i = 0; i < Vector::length(); ++i) list.Add(vector[i]);
    return list;
}

Color ReadHexColor(const DataValue& value, std::string_view digits) {
    std::uint32_t bits = 0;
    const char* end = digits.data() + digits.size();
    // The length limit keeps the number within 32 bits; a stop before the end means a character
    // that is not a hex digit.
    if ((digits.size() != 6 && digits.size() != 8) || std::from_chars(digits.data(), end, bits, 16).ptr != end) {
        value.Fail("expected a colour as #rrggbb or #rrggbbaa");
    }
    // Six digits make room for a full alpha: ff8000 becomes ff8000ff, of which the channels then
    // take 1, 128 / 255, 0 and 1.
    if (digits.size() == 6) bits = bits << 8 | 0xff;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

std::vector<Curve::Key> ReadKeys(const DataValue& value) {
    if (!value.IsList() || value.Items().empty()) value.Fail("expected a list of keys");
    std::vector<Curve::Key> keys;
    keys.reserve(value.Items().size());
    for (const DataValue& item : value.Items()) {
        // Read in place rather than as a list of its own: a curve has many keys, and content makes many curves.
        if (!item.IsList()) item.Fail("expected a list");
        std::array<float, 4> numbers{};
        for (std::size_t i = 0; i < item.Items().size(); ++i) {
            const auto number = ReadContent<float>(item.Items()[i]);
            // The count is checked only after the loop, so numbers past the fourth must not be
            // stored.
            if (i < numbers.size()) numbers[i] = number;
        }
        const std::size_t count = item.Items().size();
        if (count < 2 || count > 4) item.Fail("a key is a time, a value and up to two slopes");
        if (!keys.empty() && numbers[0] < keys.back().time) item.Fail("keys must be in order of time");
        const bool hasSlope = count > 2;
        // Two numbers give slopes of 0, and three use the third for both: [0, 1, 2] ends in 2 and
        // 2, [0, 1, 2, 3] in 2 and 3.
        keys.push_back({numbers[0], numbers[1], hasSlope ? numbers[2] : 0, hasSlope ? numbers[count - 1] : 0});
    }
    return keys;
}

} // namespace

// Must stand before the registration, which instantiates the loading of palette colours and with
// it this reader. A circle of names ends in the failure that ContentLibrary::Cached raises.
template <>
struct Codec<PaletteColor> {
    static void Read(const DataValue& value, PaletteColor& out, const ReadContext&) {
        out.color = ReadContent<Color>(value);
    }
};

REGISTER_ASSET(PaletteColor);

void Codec<bool>::Read(const DataValue& value, bool& out, const ReadContext&) {
    if (!value.AsBool()) value.Fail("expected true or false");
    out = *value.AsBool();
}

void Codec<std::int64_t>::Read(const DataValue& value, std::int64_t& out, const ReadContext&) {
    const auto number = value.AsInteger();
    if (!number) value.Fail("expected a whole number");
    out = *number;
}

void Codec<int>::Read(const DataValue& value, int& out, const ReadContext&) {
    const auto number = ReadContent<std::int64_t>(value);
    // 3000000000 passes the 64-bit reader but not this check, without which the cast would change
    // it.
    if (!std::in_range<int>(number)) value.Fail("the number is too large");
    out = static_cast<int>(number);
}

void Codec<double>::Read(const DataValue& value, double& out, const ReadContext&) {
    const auto number = value.AsNumber();
    if (!number) value.Fail("expected a number");
    out = *number;
}

void Codec<float>::Read(const DataValue& value, float& out, const ReadContext&) {
    const auto number = static_cast<float>(ReadContent<double>(value));
    if (!std::isfinite(number)) value.Fail("the number is too large");
    out = number;
}

void Codec<std::string>::Read(const DataValue& value, std::string& out, const ReadContext& context) {
    // Outside a record an unquoted 12 is taken as the text it was written with; inside one only a
    // real text will do.
    if (context.isRecord ? !value.IsText() : !value.IsScalar()) value.Fail("expected a text");
    out = value.Text();
}

void Codec<Vec2>::Read(const DataValue& value, Vec2& out, const ReadContext&) {
    ReadVector(value, out);
}
void Codec<Vec3>::Read(const DataValue& value, Vec3& out, const ReadContext&) {
    ReadVector(value, out);
}
void Codec<Vec4>::Read(const DataValue& value, Vec4& out, const ReadContext&) {
    ReadVector(value, out);
}
void Codec<IVec2>::Read(const DataValue& value, IVec2& out, const ReadContext&) {
    ReadVector(value, out);
}
void Codec<Quat>::Read(const DataValue& value, Quat& out, const ReadContext&) {
    out = Euler(ReadContent<Vec3>(value));
}
void Codec<DataValue>::Read(const DataValue& value, DataValue& out, const ReadContext&) {
    out = value;
}

void Codec<Color>::Read(const DataValue& value, Color& out, const ReadContext&) {
    if (value.IsList()) {
        // Three numbers make an opaque colour; a list of another length goes to the Vec4 reader,
        // which fails unless it has four.
        out = Color::FromVec4(value.Items().size() == 3 ? Vec4(ReadContent<Vec3>(value), 1) : ReadContent<Vec4>(value));
        return;
    }
    if (!value.IsText()) value.Fail("expected a colour (one that starts with # needs quotes)");

    // Splits a text such as 'gold 0.5' at the first blank. Without one, find returns npos and the
    // whole text is the name.
    const std::size_t blank = value.Text().find(' ');
    DataValue name(value.Text().substr(0, blank));
    name.SetPlace(value.Place());
    out = name.Text().starts_with('#') ? ReadHexColor(value, std::string_view(name.Text()).substr(1))
                                       : Asset<PaletteColor>::Load(name)->color;
    if (blank == std::string::npos) return;
    const auto alpha = DataValue(DataValue::Kind::Number, value.Text().substr(blank + 1)).AsNumber();
    if (!alpha || !(*alpha >= 0 && *alpha <= 1)) value.Fail("expected an alpha from 0 to 1 after the colour");
    // Replaces the alpha that the colour came with and does not multiply it: '#ff000080 0.5' ends
    // at 0.5.
    out.a = static_cast<float>(*alpha);
}

// Takes three forms: a plain number becomes one key at time 0, a map with linear as its sole
// member goes to Curve::Linear, and anything else must be a list of keys.
void Codec<Curve>::Read(const DataValue& value, Curve& out, const ReadContext&) {
    if (value.AsNumber()) {
        out = Curve({{0, ReadContent<float>(value)}});
    } else if (value.Items().size() == 1 && value.Find("linear")) {
        out = Curve::Linear(ReadKeys(value["linear"]));
    } else {
        out = Curve(ReadKeys(value));
    }
}

// In a record the value is the number itself and is not looked up. Elsewhere it is a name and its
// index in names is the result, so their order matters: the second one gives 1.
int detail::ReadEnum(const DataValue& value, std::span<const std::string_view> names, const ReadContext& context) {
    if (context.isRecord) return ReadContent<int>(value);
    const auto found = std::ranges::find(names, value.Text());
    if (found == names.end())
        value.Fail(fmt::format("'{}' is not one of the choices{}", value.Text(), SuggestName(value.Text(), names)));
    return static_cast<int>(found - names.begin());
}

DataValue Codec<bool>::Write(const bool& value) {
    return value;
}
DataValue Codec<int>::Write(const int& value) {
    return value;
}
DataValue Codec<std::int64_t>::Write(const std::int64_t& value) {
    return value;
}
DataValue Codec<float>::Write(const float& value) {
    return value;
}
DataValue Codec<double>::Write(const double& value) {
    return value;
}
DataValue Codec<std::string>::Write(const std::string& value) {
    return value;
}
DataValue Codec<Vec2>::Write(const Vec2& value) {
    return WriteVector(value);
}
DataValue Codec<Vec3>::Write(const Vec3& value) {
    return WriteVector(value);
}
DataValue Codec<Vec4>::Write(const Vec4& value) {
    return WriteVector(value);
}
DataValue Codec<IVec2>::Write(const IVec2& value) {
    return WriteVector(value);
}
DataValue Codec<Quat>::Write(const Quat& value) {
    return WriteVector(EulerAngles(value));
}
DataValue Codec<Color>::Write(const Color& value) {
    // Four numbers, whatever form the colour was read from, so a palette name is not kept.
    return WriteVector(value.ToVec4());
}
DataValue Codec<DataValue>::Write(const DataValue& value) {
    return value;
}

} // namespace engine
