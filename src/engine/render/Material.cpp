/*
 * Keeps a material's parameters as one array of four-part values, laid out by a fixed table of
 * names, kinds and starting values. A MaterialProperty resolves its name to a place in that table
 * once, and the getters and setters then index the array directly. Describe uses the kind to
 * decide how each value is read from content.
 */
#include "engine/render/Material.h"

#include <stdexcept>

namespace engine {

REGISTER_ASSET(Material);

namespace {

// How a value's four parts are used: a colour fills them, a number has x alone, and a pattern
// keeps its scale in x and y and its offset in z and w.
enum class Kind { Color, Number, Pattern };

struct Parameter {
    std::string_view name;
    Kind kind;
    Vec4 initial;
};

constexpr Vec4 Untiled{1, 1, 0, 0};

constexpr std::array Parameters{
    Parameter{"_BaseColor", Kind::Color, Vec4(1)},
    Parameter{"_TintColor", Kind::Color, Vec4(1)},
    Parameter{"_BaseMap", Kind::Pattern, Untiled},
    Parameter{"_EmissionColor", Kind::Color, {0, 0, 0, 1}},
    Parameter{"_DissolveValue1", Kind::Number, Vec4(0)},
    Parameter{"_DissolveColor", Kind::Color, {1, 0.6f, 0.15f, 1}},
    Parameter{"_SkyGradientTop", Kind::Color, {0.42f, 0.71f, 0.96f, 1}},
    Parameter{"_SkyGradientBottom", Kind::Color, {0.84f, 0.93f, 1, 1}},
    Parameter{"_DeepColor", Kind::Color, {0.16f, 0.58f, 0.82f, 1}},
    Parameter{"_FoamColor", Kind::Color, {1, 1, 1, 0.5f}},
    Parameter{"_Speed", Kind::Number, Vec4(1)},
    Parameter{"_MainTex", Kind::Pattern, Untiled},
    Parameter{"_Noise", Kind::Pattern, Untiled},
    Parameter{"_Distance", Kind::Number, Vec4(0)},
    Parameter{"_DistancePower", Kind::Number, Vec4(1)},
};
// Each material's array has MaxCount slots, so a longer table would write past its end.
static_assert(Parameters.size() <= MaterialProperty::MaxCount);

std::size_t IndexOf(std::string_view name) {
    // An unknown name yields Parameters.size(), which the constructor and Exists both test for.
    return std::ranges::find(Parameters, name, &Parameter::name) - Parameters.begin();
}

// The table is constexpr and so is ready before these are looked up at startup.
const MaterialProperty BaseColor = "_BaseColor";
const MaterialProperty TintColor = "_TintColor";
const MaterialProperty BaseMap = "_BaseMap";

struct Pattern {
    Vec2 scale{1};
    Vec2 offset;

    void Describe(Fields& fields) {
        fields.Optional("scale", scale);
        fields.Optional("offset", offset);
    }
};

} // namespace

MaterialProperty::MaterialProperty(std::string_view name) : index(IndexOf(name)) {
    if (index == Parameters.size()) throw std::invalid_argument("no material has the parameter " + std::string(name));
}

bool MaterialProperty::Exists(std::string_view name) {
    return IndexOf(name) < Parameters.size();
}

Material::Material() {
    std::ranges::transform(Parameters, values.begin(), &Parameter::initial);
}

void Material::Describe(Fields& fields) {
    fields.Optional("shader", shader);
    fields.Optional("swatches", swatches);
    for (std::size_t i = 0; i < Parameters.size(); ++i) {
        const std::string_view name = Parameters[i].name;
        Vec4& value = values[i];
        if (Parameters[i].kind == Kind::Color) {
            Color color = Color::FromVec4(value);
            fields.Optional(name, color);
            value = color.ToVec4();
        } else if (Parameters[i].kind == Kind::Pattern) {
            Pattern pattern;
            fields.Optional(name, pattern);
            // Both halves are written together from a fresh Pattern, so the value held before does
            // not carry over.
            value = Vec4(pattern.scale, pattern.offset);
        } else {
            fields.Optional(name, value.x);
        }
    }
}

Asset<Material> Material::Copy() const {
    return Asset<Material>(std::make_shared<Material>(*this));
}

void Material::SetTextureScale(MaterialProperty property, Vec2 value) {
    // Scale and offset share one value, so each setter reads the other half and writes it back.
    values[property.index] = Vec4(value, GetTextureOffset(property));
}

Vec2 Material::GetTextureOffset(MaterialProperty property) const {
    return {values[property.index].z, values[property.index].w};
}

void Material::SetTextureOffset(MaterialProperty property, Vec2 value) {
    values[property.index] = Vec4(GetTextureScale(property), value);
}

Color Material::GetColor() const {
    return GetColor(BaseColor);
}

void Material::SetColor(Color value) {
    SetColor(BaseColor, value);
}

Color Material::Tint() const {
    const Color tint = GetColor(BaseColor) * GetColor(TintColor);
    if (swatches.empty()) return tint;
    // With 4 swatches an offset of 0.3 gives place 1.2: a fifth of the way from swatch 1 to swatch
    // 2. An offset of 0.9 gives 3.6, which blends swatch 3 with swatch 0, as the strip wraps
    // round. Negative offsets wrap too: -0.25 counts as 0.75.
    const float place = glm::fract(GetTextureOffset(BaseMap).x) * static_cast<float>(swatches.size());
    const auto left = static_cast<std::size_t>(FloorToInt(place));
    // The remainder on left matters as well, since fract of a tiny negative offset can round up to
    // 1 and put left one past the end.
    return tint * Lerp(swatches[left % swatches.size()], swatches[(left + 1) % swatches.size()], glm::fract(place));
}

} // namespace engine
