#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>

#include "engine/render/gl/Gl.h"

namespace engine::gl {

/// One input of a vertex shader. The first in a list has `layout(location = 0)`, the next 1, and so on.
struct Attribute {
    /// `UnitByte` reads as 0 to 1, as for an `Rgba8`; `SignedUnitByte` as -1 to 1.
    enum class Type { Float, UnitByte, SignedUnitByte };

    int components = 0;
    std::size_t offset = 0;
    Type type = Type::Float;
};

/// Triangles on the graphics device: interleaved vertices, with or without indices. They may be replaced every frame.
class Geometry {
public:
    Geometry(std::size_t vertexSize, std::initializer_list<Attribute> attributes);

    /// Each takes a vector, an array or a span.
    template <class List>
    void SetVertices(const List& list) {
        UploadVertices(std::as_bytes(std::span(list)));
    }
    void SetIndices(std::span<const std::uint32_t> list);

    /// Draws with the program in use: `count` indices from `first`, or vertices where there are no indices.
    void Draw(std::size_t first, std::size_t count) const;
    void Draw() const { Draw(0, indices ? indexCount : vertexCount); }

private:
    void UploadVertices(std::span<const std::byte> bytes);

    Handle array;
    Handle vertices;
    Handle indices;
    std::size_t vertexSize;
    std::size_t vertexCount = 0;
    std::size_t indexCount = 0;
};

} // namespace engine::gl
