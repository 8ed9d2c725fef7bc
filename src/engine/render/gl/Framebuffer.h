#pragma once

#include <optional>

#include "engine/render/gl/Texture.h"

namespace engine::gl {

/// A place to draw into.
class Framebuffer {
public:
    /// The display's own.
    static Framebuffer OfDisplay(IVec2 size) { return Framebuffer(size); }
    /// Colour and depth. With one sample a pixel the colour is a texture; more are cut to what the device can do.
    static Framebuffer ForColor(IVec2 size, int samples);
    /// A colour texture alone, for a multisampled target to be resolved into.
    static Framebuffer ForResolvedColor(IVec2 size);
    /// A depth texture alone.
    static Framebuffer ForDepth(IVec2 size);

    /// Drawing goes here from now on, leaving `margin` pixels untouched on every side.
    void Bind(int margin = 0) const;
    /// Binds it and empties its depth, and fills it with a colour where one is given.
    void Clear(std::optional<Vec4> color = std::nullopt) const;
    /// Copies its colour, or its depth where it has no colour, to a target of the same size.
    void CopyTo(const Framebuffer& target) const;

    IVec2 Size() const { return size; }
    bool HasDepth() const { return !hasColor || depthSamples; }
    const Texture& GetTexture() const { return texture.value(); }

private:
    explicit Framebuffer(IVec2 size) : size(size) {}

    IVec2 size;
    bool hasColor = true;
    Handle handle;
    Handle colorSamples;
    Handle depthSamples;
    std::optional<Texture> texture;
};

} // namespace engine::gl
