#pragma once

#include <utility>

/// Thin owners of OpenGL ES 3 objects, so that whoever draws needs no GL header. Make them only while drawing, never
/// in logic. They may be destroyed at any time, also after the context.
namespace engine::gl {

enum class Blend {
    Off,
    /// The shader gives straight alpha.
    Alpha,
    /// The shader gives colour times alpha; with an alpha of 0 it adds.
    Premultiplied,
    /// Adds the colour times its alpha.
    Additive,
};

enum class Depth { Off, Test, TestAndWrite };

/// The fixed-function settings of a draw.
struct State {
    Blend blend = Blend::Premultiplied;
    Depth depth = Depth::Test;
    /// Fronts are clockwise as seen.
    bool cullBackFaces = false;

    bool operator==(const State&) const = default;
};

/// Costs nothing when the state is already in force.
void Apply(State state);

/// Makes the display's context current, creating it if need be. The renderer does this before anything draws.
void UseContext();

/// Owns the name of one GL object.
class Handle {
public:
    enum class Kind { Buffer, VertexArray, Texture, Renderbuffer, Framebuffer, Program };

    Handle() = default;
    explicit Handle(Kind kind);
    Handle(Handle&& other) noexcept : kind(other.kind), name(std::exchange(other.name, 0)) {}
    Handle& operator=(Handle&& other) noexcept;
    ~Handle();

    unsigned Name() const { return name; }
    explicit operator bool() const { return name != 0; }

private:
    Kind kind = Kind::Buffer;
    unsigned name = 0;
};

} // namespace engine::gl
