/*
 * Compiles and links a pair of shaders, lists their active uniforms once, and then sets uniforms
 * by name from that list. Setting goes to the program in use, not to the object it is called on,
 * so Use has to come before Set. Compile and link failures end construction with an exception that
 * carries the driver's log.
 */
#include "engine/render/gl/Program.h"

#include <array>
#include <stdexcept>

#include <GLES3/gl3.h>

#include "engine/base/Global.h"
#include "engine/render/gl/Device.h"

namespace engine::gl {

namespace {

// The version has to be the very first line, so the prelude follows this text. GLSL ES gives
// fragment shaders no default precision for floats, and none at all for shadow samplers.
constexpr std::string_view Header =
    "#version 300 es\nprecision highp float;\nprecision highp int;\n"
    "precision highp sampler2D;\nprecision highp sampler2DShadow;\n";

using Message = std::array<char, 1024>;

void Attach(GLuint program, GLenum stage, std::string_view prelude, std::string_view source) {
    // The line directive makes the numbers in compiler messages match `source` alone. Its leading
    // line break ends a prelude that has none.
    const std::string text = std::string(Header).append(prelude).append("\n#line 1\n").append(source);
    const char* start = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &start, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    Message message{};
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
    glAttachShader(program, shader);
    // An attached shader is only marked here and goes away with the program. Doing this before the
    // check frees it on failure too.
    glDeleteShader(shader);
    if (!compiled) throw std::runtime_error(std::string("a shader does not compile: ") + message.data());
}

} // namespace

// When this throws, `handle` is already built, so its destructor deletes the program.
Program::Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view prelude)
    : handle(Handle::Kind::Program) {
    const GLuint program = handle.Name();
    Attach(program, GL_VERTEX_SHADER, prelude, vertexSource);
    Attach(program, GL_FRAGMENT_SHADER, prelude, fragmentSource);
    glLinkProgram(program);
    GLint linked = 0;
    Message text{};
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    glGetProgramInfoLog(program, text.size(), nullptr, text.data());
    if (!linked) throw std::runtime_error(std::string("shaders do not link: ") + text.data());

    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program, i, text.size(), nullptr, &size, &type, text.data());
        const std::string_view name = text.data();
        // GL reports an array by its first element: `items[0]` is stored as `items`, so that
        // callers can pass the bare name. The location is asked for with the full name.
        uniforms.emplace_back(name.substr(0, name.find('[')), glGetUniformLocation(program, text.data()));
    }
}

void Program::Use() const {
    // Device holds the last program used. A direct glUseProgram elsewhere would make this record
    // wrong.
    if (std::exchange(Global<Device>().program, handle.Name()) != handle.Name()) glUseProgram(handle.Name());
}

int Program::Locate(std::string_view name) const {
    for (const auto& [known, location] : uniforms) {
        if (known == name) return location;
    }
    // GL silently ignores a uniform call for location -1, so a uniform that the linker dropped
    // needs no special case.
    return -1;
}

void Program::Set(std::string_view name, int value) const {
    glUniform1i(Locate(name), value);
}
void Program::Set(std::string_view name, float value) const {
    glUniform1f(Locate(name), value);
}
void Program::Set(std::string_view name, Vec2 value) const {
    glUniform2fv(Locate(name), 1, &value.x);
}
void Program::Set(std::string_view name, Vec3 value) const {
    glUniform3fv(Locate(name), 1, &value.x);
}
void Program::Set(std::string_view name, Vec4 value) const {
    glUniform4fv(Locate(name), 1, &value.x);
}

void Program::Set(std::string_view name, std::span<const Vec4> values) const {
    // An empty span has no first element to point at; the uniform then keeps its old values.
    if (!values.empty()) glUniform4fv(Locate(name), static_cast<GLsizei>(values.size()), &values[0].x);
}

void Program::Set(std::string_view name, std::span<const Mat4> values) const {
    if (!values.empty())
        glUniformMatrix4fv(Locate(name), static_cast<GLsizei>(values.size()), GL_FALSE, &values[0][0].x);
}

} // namespace engine::gl
