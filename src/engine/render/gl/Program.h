#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/render/gl/Gl.h"

namespace engine::gl {

/// A linked pair of GLSL ES 3.00 shaders. The version line and default precisions are put in front of the sources.
class Program {
public:
    /// `prelude` goes before both sources, for `#define`s. Throws with the compiler's message.
    Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view prelude = {});

    void Use() const;

    // These set a uniform of the program in use. One that the shaders lack is ignored.
    void Set(std::string_view name, int value) const;
    void Set(std::string_view name, float value) const;
    void Set(std::string_view name, Vec2 value) const;
    void Set(std::string_view name, Vec3 value) const;
    void Set(std::string_view name, Vec4 value) const;
    void Set(std::string_view name, Color value) const { Set(name, value.ToVec4()); }
    void Set(std::string_view name, const Mat4& value) const { Set(name, std::span(&value, 1)); }
    void Set(std::string_view name, std::span<const Vec4> values) const;
    void Set(std::string_view name, std::span<const Mat4> values) const;

private:
    int Locate(std::string_view name) const;

    Handle handle;
    std::vector<std::pair<std::string, int>> uniforms;
};

} // namespace engine::gl
