#include "engine/render/gl/Texture.h"

#include <bit>

#include <GLES3/gl3.h>

namespace engine::gl {

using Format = TextureOptions::Format;

Texture::Texture(IVec2 size, const void* pixels, TextureOptions options)
    : handle(Handle::Kind::Texture), size(size), options(options) {
    Bind();
    const auto levels = options.mipmaps ? std::bit_width(static_cast<unsigned>(std::max(size.x, size.y))) : 1;
    const GLenum colorStorage = options.format == Format::Red ? GL_R8 : GL_RGBA8;
    glTexStorage2D(GL_TEXTURE_2D, static_cast<GLsizei>(levels),
                   options.format == Format::Depth ? GL_DEPTH_COMPONENT16 : colorStorage, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, options.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    for (const GLenum direction : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, direction, options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
    if (options.format == Format::Depth)
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    if (pixels) Update({0, 0}, size, pixels);
}

void Texture::Update(IVec2 position, IVec2 extent, const void* pixels) {
    Bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, position.x, position.y, extent.x, extent.y,
                    options.format == Format::Red ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    if (options.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

void Texture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, handle.Name());
}

} // namespace engine::gl
