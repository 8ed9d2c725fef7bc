#pragma once

#include <array>

#include "engine/content/Asset.h"

namespace engine {

enum class Shader {
    /// Sun, shade and shadows.
    Lit,
    /// The colours as they are.
    Unlit,
    /// Unlit, and added to what lies behind.
    Additive,
    Water,
    /// Drifting see-through cloud.
    Mist,
    Sky,
};

/// One of a material's parameters, by name. Making one from a name that no material has throws; the names are listed
/// in Material.cpp. Keep a constant where it is used every frame.
class MaterialProperty {
public:
    static constexpr std::size_t MaxCount = 24;

    MaterialProperty(std::string_view name);
    MaterialProperty(const char* name) : MaterialProperty(std::string_view(name)) {}
    MaterialProperty(const std::string& name) : MaterialProperty(std::string_view(name)) {}

    static bool Exists(std::string_view name);

private:
    friend class Material;
    std::size_t index;
};

/// How a surface is drawn: a shader and its named parameters. A change shows on everything that shares the material,
/// and lasts for the run.
class Material {
public:
    static constexpr std::string_view Folder = "materials";

    Material();
    void Describe(Fields& fields);

    /// A material of its own with the same values.
    Asset<Material> Copy() const;

    Color GetColor(MaterialProperty property) const { return Color::FromVec4(values[property.index]); }
    void SetColor(MaterialProperty property, Color value) { values[property.index] = value.ToVec4(); }
    float GetFloat(MaterialProperty property) const { return values[property.index].x; }
    void SetFloat(MaterialProperty property, float value) { values[property.index].x = value; }

    // "_BaseMap", "_MainTex" and "_Noise" are patterns, each with a scale and an offset.
    Vec2 GetTextureScale(MaterialProperty property) const { return values[property.index]; }
    void SetTextureScale(MaterialProperty property, Vec2 value);
    Vec2 GetTextureOffset(MaterialProperty property) const;
    void SetTextureOffset(MaterialProperty property, Vec2 value);

    // These four work on "_BaseColor".
    Color GetColor() const;
    void SetColor(Color value);
    float Alpha() const { return GetColor().a; }
    void SetAlpha(float alpha) { SetColor(GetColor().WithAlpha(alpha)); }

    /// What the shapes' colours are multiplied by: "_BaseColor", "_TintColor" and the swatch that is showing.
    Color Tint() const;

    Shader shader = Shader::Lit;

private:
    std::array<Vec4, MaterialProperty::MaxCount> values;
    /// A strip of colours side by side from 0 to 1, along which the x offset of "_BaseMap" slides.
    std::vector<Color> swatches;
};

} // namespace engine
