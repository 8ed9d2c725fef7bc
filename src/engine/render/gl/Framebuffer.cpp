/*
 * Builds framebuffers with their attachments and directs drawing, clearing and copying to them.
 * Each factory binds the new framebuffer before attaching, because GL attaches to whichever one is
 * bound, and leaves it bound. A multisampled colour target has no texture to sample, so its
 * picture reaches one through CopyTo into a resolved target.
 */
#include "engine/render/gl/Framebuffer.h"

#include <GLES3/gl3.h>

namespace engine::gl {

namespace {

// Attaches to the framebuffer bound at the time. The caller must keep the returned handle, since
// its destructor deletes the storage.
Handle AttachRenderbuffer(GLenum attachment, GLenum format, IVec2 size, int samples) {
    Handle buffer(Handle::Kind::Renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    // Asking for 8 samples where the device has 4 gives 4. A request for 1 becomes 0, which is
    // GL's way to ask for plain storage.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? std::min(samples, most) : 0, format, size.x,
                                     size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Name());
    return buffer;
}

} // namespace

Framebuffer Framebuffer::ForColor(IVec2 size, int samples) {
    Framebuffer target(size);
    target.handle = Handle(Handle::Kind::Framebuffer);
    target.Bind();
    target.depthSamples = AttachRenderbuffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size, samples);
    if (samples > 1) {
        target.colorSamples = AttachRenderbuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, size, samples);
    } else {
        // The texture is created without pixels, so its content is undefined until something is
        // drawn or cleared.
        const Texture& color = target.texture.emplace(size, nullptr);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color.Name(), 0);
    }
    return target;
}

Framebuffer Framebuffer::ForResolvedColor(IVec2 size) {
    Framebuffer target(size);
    target.handle = Handle(Handle::Kind::Framebuffer);
    target.Bind();
    const Texture& color = target.texture.emplace(size, nullptr);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color.Name(), 0);
    return target;
}

Framebuffer Framebuffer::ForDepth(IVec2 size) {
    Framebuffer target(size);
    // Makes CopyTo pick the depth, and HasDepth true although the depth is a texture and not a
    // renderbuffer.
    target.hasColor = false;
    target.handle = Handle(Handle::Kind::Framebuffer);
    target.Bind();
    const Texture& depth =
        target.texture.emplace(size, nullptr, TextureOptions{.format = TextureOptions::Format::Depth});
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth.Name(), 0);
    return target;
}

void Framebuffer::Bind(int margin) const {
    glBindFramebuffer(GL_FRAMEBUFFER, handle.Name());
    // A margin of 2 on a side of 1024 gives a viewport from 2 that is 1020 long. The viewport
    // confines triangles but not glClear.
    glViewport(margin, margin, size.x - 2 * margin, size.y - 2 * margin);
}

void Framebuffer::Clear(std::optional<Vec4> color) const {
    Bind();
    // Clearing obeys the depth mask.
    Apply({.blend = Blend::Off, .depth = Depth::TestAndWrite, .cullBackFaces = true});
    if (color) glClearColor(color->r, color->g, color->b, color->a);
    // Depth and stencil share their memory, so that clearing both is the quick way.
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

void Framebuffer::CopyTo(const Framebuffer& target) const {
    // Reading and drawing are bound apart and stay so, and the viewport is not touched: call Bind
    // before drawing again. Blitting from a multisampled source resolves it.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, handle.Name());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target.handle.Name());
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, hasColor ? GL_COLOR_BUFFER_BIT : GL_DEPTH_BUFFER_BIT,
                      GL_NEAREST);
}

} // namespace engine::gl
