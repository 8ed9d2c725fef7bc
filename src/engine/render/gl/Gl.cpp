/*
 * Sets up the GL context, switches the fixed-function state and manages the lifetime of GL names.
 * All three lean on the global Device: its presence tells that a context exists, and its records
 * let repeated calls be skipped. State that Apply covers must therefore change through Apply
 * alone.
 */
#include "engine/render/gl/Gl.h"

#include <GLES3/gl3.h>

#include "engine/base/Global.h"
#include "engine/platform/Display.h"
#include "engine/render/gl/Device.h"

namespace engine::gl {

namespace {
void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}
} // namespace

void UseContext() {
    Global<Display>().MakeCurrent();
    Global<Device>();
    // Rows of pixels come tightly packed. At GL's default of 4, a one-channel picture 3 wide would
    // be read as if its rows had 4 bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glFrontFace(GL_CW);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
}

void Apply(State state) {
    // The record starts empty and equals no state, so the first call sets everything.
    if (std::exchange(Global<Device>().state, state) == state) return;
    Switch(GL_BLEND, state.blend != Blend::Off);
    glBlendFunc(state.blend == Blend::Premultiplied ? GL_ONE : GL_SRC_ALPHA,
                state.blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    Switch(GL_DEPTH_TEST, state.depth != Depth::Off);
    glDepthMask(state.depth == Depth::TestAndWrite);
    Switch(GL_CULL_FACE, state.cullBackFaces);
}

Handle::Handle(Kind kind) : kind(kind) {
    // Lets the first GL object bring up the context, as no name can be generated without one.
    if (!FindGlobal<Device>()) UseContext();
    switch (kind) {
        case Kind::Buffer: glGenBuffers(1, &name); break;
        case Kind::VertexArray: glGenVertexArrays(1, &name); break;
        case Kind::Texture: glGenTextures(1, &name); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &name); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &name); break;
        case Kind::Program: name = glCreateProgram(); break;
    }
}

Handle& Handle::operator=(Handle&& other) noexcept {
    // The old object moves into `other` and is deleted when that is destroyed.
    std::swap(kind, other.kind);
    std::swap(name, other.name);
    return *this;
}

Handle::~Handle() {
    Device* device = FindGlobal<Device>();
    // Without a Device the context is gone and its objects with it, so no GL call may be made.
    if (name == 0 || !device) return;
    switch (kind) {
        case Kind::Buffer: glDeleteBuffers(1, &name); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &name); break;
        case Kind::Texture: glDeleteTextures(1, &name); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &name); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &name); break;
        case Kind::Program:
            glDeleteProgram(name);
            // GL may hand the same name to a later program. With the old record, Use would take
            // that one to be active and skip it.
            device->program = 0;
            break;
    }
}

} // namespace engine::gl
