/*
 * Keeps vertices and optional indices in GL buffers and draws them as triangles. The constructor
 * records the vertex layout in a vertex array once, so that a draw only has to bind that array.
 * Uploads replace a whole buffer and set the count that a plain Draw() uses, and each draw adds to
 * the statistics in Device.
 */
#include "engine/render/gl/Geometry.h"

#include <GLES3/gl3.h>

#include "engine/base/Global.h"
#include "engine/render/gl/Device.h"

namespace engine::gl {

namespace {

/// GL takes a place in a buffer as a pointer.
const void* AsPointer(std::size_t offset) {
    return reinterpret_cast<const void*>(offset);
} // NOLINT(performance-no-int-to-ptr)

GLenum TypeOf(Attribute::Type type) {
    if (type == Attribute::Type::Float) return GL_FLOAT;
    return type == Attribute::Type::UnitByte ? GL_UNSIGNED_BYTE : GL_BYTE;
}

void Upload(GLenum target, const Handle& buffer, std::span<const std::byte> bytes, bool isFirst) {
    glBindBuffer(target, buffer.Name());
    // The first upload is expected to stay; data that is replaced after that is marked as
    // short-lived. The callers take a count of 0 to mean first, so an empty upload leaves the next
    // one first again.
    glBufferData(target, static_cast<GLsizeiptr>(bytes.size()), bytes.data(),
                 isFirst ? GL_STATIC_DRAW : GL_STREAM_DRAW);
}

} // namespace

Geometry::Geometry(std::size_t vertexSize, std::initializer_list<Attribute> attributes)
    : array(Handle::Kind::VertexArray), vertices(Handle::Kind::Buffer), vertexSize(vertexSize) {
    glBindVertexArray(array.Name());
    glBindBuffer(GL_ARRAY_BUFFER, vertices.Name());
    GLuint location = 0;
    for (const Attribute& attribute : attributes) {
        glEnableVertexAttribArray(location);
        // Also captures the buffer bound to GL_ARRAY_BUFFER, which is why `vertices` is bound
        // above. Byte types are normalised, so an unsigned 255 reads as 1.
        glVertexAttribPointer(location++, attribute.components, TypeOf(attribute.type),
                              attribute.type != Attribute::Type::Float, static_cast<GLsizei>(vertexSize),
                              AsPointer(attribute.offset));
    }
}

void Geometry::UploadVertices(std::span<const std::byte> bytes) {
    Upload(GL_ARRAY_BUFFER, vertices, bytes, vertexCount == 0);
    // The list's element size must match `vertexSize`: 96 bytes at 24 a vertex count as 4.
    vertexCount = bytes.size() / vertexSize;
}

void Geometry::SetIndices(std::span<const std::uint32_t> list) {
    if (!indices) indices = Handle(Handle::Kind::Buffer);
    // The vertex array remembers the index buffer bound while it is current. Without this line the
    // indices would go to whichever array was bound last.
    glBindVertexArray(array.Name());
    Upload(GL_ELEMENT_ARRAY_BUFFER, indices, std::as_bytes(list), indexCount == 0);
    indexCount = list.size();
}

void Geometry::Draw(std::size_t first, std::size_t count) const {
    if (count == 0) return;
    glBindVertexArray(array.Name());
    if (indices) {
        // GL wants the start in bytes here, so index 6 becomes 24; glDrawArrays below takes a
        // vertex number.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                       AsPointer(first * sizeof(std::uint32_t)));
    } else {
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(first), static_cast<GLsizei>(count));
    }
    DrawStatistics& statistics = Global<Device>().statistics;
    statistics.triangles += static_cast<int>(count / 3);
    ++statistics.drawCalls;
}

} // namespace engine::gl
