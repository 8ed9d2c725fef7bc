/*
 * Gives OpenGL ES 3 an invisible pbuffer to draw into, through EGL's surfaceless platform. The
 * first `MakeCurrent` creates the context, and later ones replace only the surface, when
 * `Screen::Size()` has changed. `Update` hands the constructor's size to `Screen` once, so it has
 * to run before `MakeCurrent` for that size to count.
 */
#include "engine/platform/OffscreenDisplay.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <fmt/core.h>

namespace engine {
namespace {

// eglGetError tells only of the latest EGL call, so the check has to follow the call it is about.
void Require(bool succeeded, std::string_view step) {
    if (!succeeded) throw std::runtime_error(fmt::format("No OpenGL ES 3: cannot {} ({:#x})", step, eglGetError()));
}

} // namespace

class OffscreenDisplay::Context {
public:
    Context() {
        // The connection belongs to the process and stays open: closing it would unload the driver each time.
        display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr);
        Require(eglInitialize(display, nullptr, nullptr), "reach the driver");

        // clang-format off
        constexpr EGLint Wanted[] = {
            EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT,
            EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8,
            EGL_DEPTH_SIZE, 24, EGL_STENCIL_SIZE, 8, EGL_NONE};
        // clang-format on
        std::array<EGLConfig, 64> configs{};
        EGLint count = 0;
        // If this fails, `count` stays 0, the search below covers an empty range, and `Require`
        // throws.
        eglChooseConfig(display, Wanted, configs.data(), configs.size(), &count);
        // Deeper colours come first in the list.
        const auto found = std::find_if(configs.begin(), configs.begin() + count, [this](EGLConfig candidate) {
            // The sizes asked for are minimums, so a format with 10 bits a colour matches as well.
            // Only one with exactly 8 bits of red is taken.
            EGLint red = 0;
            return eglGetConfigAttrib(display, candidate, EGL_RED_SIZE, &red) && red == 8;
        });
        Require(found != configs.begin() + count, "find a pixel format");
        config = *found;

        constexpr EGLint Version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
        context = eglCreateContext(display, config, EGL_NO_CONTEXT, Version);
        Require(context != EGL_NO_CONTEXT, "create a context");
    }
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    ~Context() {
        // EGL puts off destroying a context or surface that is current, so both are released
        // first.
        eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        if (surface != EGL_NO_SURFACE) eglDestroySurface(display, surface);
        eglDestroyContext(display, context);
    }

    void MakeCurrent(IVec2 newSize) {
        // With an unchanged size the context is taken to be still current from the last call.
        if (newSize == size) return;
        if (surface != EGL_NO_SURFACE) eglDestroySurface(display, surface);
        // Forgotten until the new surface is current. Otherwise, after a throw, a call with the
        // old size would return early without a surface.
        size = {};
        const EGLint attributes[] = {EGL_WIDTH, newSize.x, EGL_HEIGHT, newSize.y, EGL_NONE};
        surface = eglCreatePbufferSurface(display, config, attributes);
        Require(surface != EGL_NO_SURFACE && eglMakeCurrent(display, surface, surface, context), "create a surface");
        size = newSize;
    }

private:
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLConfig config = nullptr;
    EGLContext context = EGL_NO_CONTEXT;
    EGLSurface surface = EGL_NO_SURFACE;
    IVec2 size;
};

OffscreenDisplay::OffscreenDisplay(IVec2 size) : firstSize(size) {}

OffscreenDisplay::~OffscreenDisplay() = default;

void OffscreenDisplay::MakeCurrent() {
    // If the constructor throws, `context` stays null and the next call tries again.
    if (!context) context = std::make_unique<Context>();
    context->MakeCurrent(Screen::Size());
}

void OffscreenDisplay::Update() {
    if (firstSize) Screen::SetSize(*firstSize);
    firstSize.reset();
}

} // namespace engine
