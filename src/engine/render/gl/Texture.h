#pragma once

#include "engine/base/Math.h"
#include "engine/render/gl/Gl.h"

namespace engine::gl {

struct TextureOptions {
    /// `Red` is one byte a pixel, and `Depth` is read through a `sampler2DShadow`.
    enum class Format { Rgba, Red, Depth };

    Format format = Format::Rgba;
    bool repeat = false;
    /// For a picture that is also drawn much smaller than it is.
    bool mipmaps = false;
};

/// A smoothly filtered picture on the graphics device. Its first row is at v = 0.
class Texture {
public:
    /// `pixels` are tightly packed rows, or null to leave the contents open.
    Texture(IVec2 size, const void* pixels, TextureOptions options = {});

    /// Replaces a rectangle. The texture is left bound to unit 0.
    void Update(IVec2 position, IVec2 extent, const void* pixels);
    /// A sampler uniform reads unit 0 unless it is set.
    void Bind(int unit = 0) const;

    IVec2 Size() const { return size; }
    unsigned Name() const { return handle.Name(); }

private:
    Handle handle;
    IVec2 size;
    TextureOptions options;
};

} // namespace engine::gl
