/*
 * Runs a desktop window through SDL, from opening it with an OpenGL ES 3 context to feeding the
 * game on each `Update`. An update first brings `Screen` up to date, then turns SDL's events into
 * `Input` calls whose positions are scaled to that size. Mouse and touch become the same presses,
 * moves and releases, told apart by a number. A failed start throws, and `Handles` gives back
 * whatever had been made by then.
 */
#include "engine/platform/Window.h"

#include <SDL.h>

#include "engine/input/Input.h"
#include "engine/platform/QuietErrorStream.h"
#include "engine/platform/Screen.h"

namespace engine {
namespace {

/// Fingers are numbered from 0.
constexpr int MouseId = -1;

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

// The hints come first because some are read while the video starts.
void StartVideo() {
    // Leaves an interrupt from the terminal to end the process as usual, where SDL would turn it
    // into a quit event.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Without these two, SDL could report one touch or click a second time as the other kind, and
    // it would be queued twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that brings the window to the front also counts as a press.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Asks the desktop not to switch its compositor off for this window.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("No display to open a window on");

    // Left to itself, the library falls back on a driver that shows nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // The hint also reflects SDL's environment variable, so a silent driver that was asked for by
    // name is let through.
    if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        throw std::runtime_error("No display to open a window on");
    }
}

/// Ignores the X server's refusals while it lives. Xlib answers one by ending the process, which on a machine without
/// a GL driver would happen before the window could say what is wrong.
class TolerantOfXErrors {
public:
    TolerantOfXErrors() {
        // With any other driver both pointers stay null, and the destructor has nothing to
        // restore.
        if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") library.reset(SDL_LoadObject("libX11.so.6"));
        if (library) setHandler = reinterpret_cast<SetHandler>(SDL_LoadFunction(library.get(), "XSetErrorHandler"));
        if (setHandler) original = setHandler([](void*, void*) { return 0; });
    }
    TolerantOfXErrors(const TolerantOfXErrors&) = delete;
    TolerantOfXErrors& operator=(const TolerantOfXErrors&) = delete;

    ~TolerantOfXErrors() {
        // Runs before the members go, so the library is still loaded for this call.
        if (setHandler) setHandler(original);
    }

private:
    using Handler = int (*)(void* display, void* error);
    using SetHandler = Handler (*)(Handler);

    std::unique_ptr<void, decltype(&SDL_UnloadObject)> library{nullptr, SDL_UnloadObject};
    SetHandler setHandler = nullptr;
    Handler original = nullptr;
};

// One factor for both sides keeps the shape, and the limit of 1 keeps it from growing. With
// 1366x728 usable, the height allows 728 * 0.92 / 960 = 0.698, which gives 376x669 once the
// fractions are cut off.
IVec2 SizeThatFitsDesktop() {
    constexpr float ShareLeftByTitleBar = 0.92f;
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return Screen::DefaultSize;
    const Vec2 wanted(Screen::DefaultSize);
    const Vec2 fit = Vec2(desktop.w, static_cast<float>(desktop.h) * ShareLeftByTitleBar) / wanted;
    return wanted * std::min({fit.x, fit.y, 1.0f});
}

Key ToKey(SDL_Keycode code) {
    switch (code) {
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        // SDL's code for a printable key is the character itself, without regard to Shift.
        // Backspace, Enter, Escape and Delete lie outside this range and need their cases above.
        default: return code >= ' ' && code <= '~' ? CharacterKey(static_cast<char>(code)) : Key::Other;
    }
}

/// `windowSize` is in the desktop's units, which on a dense screen are larger than pixels.
void QueueInput(const SDL_Event& event, Vec2 windowSize) {
    // SDL gives a finger as shares of the window with y downwards, whereas `Screen` counts y
    // upwards.
    const auto finger = [](float x, float y) { return Vec2(x, 1 - y) * Vec2(Screen::Size()); };
    const auto mouse = [&](int x, int y) {
        // The half aims at the middle of the unit. In a window of 400x800 units with 800x1600
        // pixels, the mouse at (0, 0) lands on pixel position (1, 1599).
        const Vec2 share = (Vec2(x, y) + 0.5f) / windowSize;
        return finger(share.x, share.y);
    };
    // Keeping the low 31 bits makes the number fit an `int` and never negative, so it cannot equal
    // `MouseId`.
    const auto fingerId = [&event] { return static_cast<int>(event.tfinger.fingerId & SDL_MAX_SINT32); };

    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            // Other buttons count as a key press, and their release below is ignored.
            if (event.button.button != SDL_BUTTON_LEFT) return Input::QueueKey(Key::Other);
            return Input::QueuePress(mouse(event.button.x, event.button.y), MouseId);
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return Input::QueueRelease(mouse(event.button.x, event.button.y), MouseId);
        case SDL_MOUSEMOTION: return Input::QueueMove(mouse(event.motion.x, event.motion.y), MouseId);
        case SDL_MOUSEWHEEL: return Input::QueueWheel(event.wheel.preciseY);
        case SDL_FINGERDOWN: return Input::QueuePress(finger(event.tfinger.x, event.tfinger.y), fingerId());
        case SDL_FINGERMOTION: return Input::QueueMove(finger(event.tfinger.x, event.tfinger.y), fingerId());
        case SDL_FINGERUP: return Input::QueueRelease(finger(event.tfinger.x, event.tfinger.y), fingerId());
        case SDL_TEXTINPUT: return Input::QueueText(event.text.text);
        case SDL_KEYDOWN:
            // Repeats from a held key pass only while typing, and only for keys that edit text.
            // Elsewhere, holding a key counts once.
            if (const Key key = ToKey(event.key.keysym.sym);
                !event.key.repeat || (Input::IsTyping() && EditsText(key))) {
                Input::QueueKey(key);
            }
            return;
        default: return;
    }
}

} // namespace

// A member of the window from the start, so it also cleans up when the constructor throws
// half-way. The context goes before the window it draws to, and `SDL_Quit` comes last because it
// ends every SDL subsystem.
struct Window::Handles {
    Handles() = default;
    Handles(const Handles&) = delete;
    Handles& operator=(const Handles&) = delete;

    ~Handles() {
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
    }

    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
};

Window::Window(const std::string& title, std::optional<IVec2> size) : handles(std::make_unique<Handles>()) {
    const QuietErrorStream quiet;
    StartVideo();
    // Needs the video started, since it asks for the driver's name. It ends before `handles` does
    // if the constructor throws.
    const TolerantOfXErrors tolerant;

    // The attributes affect only what is created later, so they come before the window.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto colour : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(colour, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

    if (!size) size = SizeThatFitsDesktop();
    handles->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size->x, size->y,
                                       SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (handles->window) handles->context = SDL_GL_CreateContext(handles->window);
    // Without a window there is no context either, so one check covers both failures.
    if (!handles->context) Fail("No OpenGL ES 3 to draw with");

    // Normally 180x320, but a window asked for at 100x200 keeps that as its minimum and is not
    // forced larger.
    const IVec2 smallest = glm::min(Screen::DefaultSize / 3, *size);
    SDL_SetWindowMinimumSize(handles->window, smallest.x, smallest.y);
    // Makes `Present` keep pace with the display's refresh.
    SDL_GL_SetSwapInterval(1);
}

Window::~Window() = default;

// Only a minimised window counts as hidden, not one covered by others.
bool Window::IsVisible() const {
    return (SDL_GetWindowFlags(handles->window) & SDL_WINDOW_MINIMIZED) == 0;
}

void Window::Present() {
    SDL_GL_SwapWindow(handles->window);
}

void Window::Update() {
    // Lets SDL take in a pending resize first, so that `UpdateScreen` reads the new size and the
    // events below are scaled to it.
    SDL_PumpEvents();
    UpdateScreen();
    // Where typing brings up no keyboard it stays on, so that the first letter after a click on a field is not lost.
    if (SDL_HasScreenKeyboardSupport() && Input::IsTyping() != (SDL_IsTextInputActive() == SDL_TRUE)) {
        Input::IsTyping() ? SDL_StartTextInput() : SDL_StopTextInput();
    }

    IVec2 windowSize;
    SDL_GetWindowSize(handles->window, &windowSize.x, &windowSize.y);
    for (SDL_Event event; SDL_PollEvent(&event);) {
        // Only noted here: ending the game is left to whoever asks `IsClosed`.
        if (event.type == SDL_QUIT) {
            closed = true;
        } else if (event.type != SDL_WINDOWEVENT) {
            QueueInput(event, windowSize);
        } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
            focused = true;
        } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            focused = false;
            // The release of a press still held may never reach a window without focus.
            Input::QueueCancel();
        }
    }
}

void Window::UpdateScreen() {
    IVec2 size;
    // Counted in pixels, unlike the window size that `Update` reads for the mouse.
    SDL_GL_GetDrawableSize(handles->window, &size.x, &size.y);
    Screen::SetSize(size);

    SDL_DisplayMode mode{};
    // SDL gives 0 for an unknown rate, and the last known one then stays.
    if (SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(handles->window), &mode) == 0 && mode.refresh_rate > 0) {
        Screen::SetRefreshRate(mode.refresh_rate);
    }
}

std::string Window::Clipboard() const {
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    // A string cannot be built from null, and it is copied before the owner frees SDL's text.
    return text ? text.get() : "";
}

void Window::AlertFailedStart(const std::string& text) {
    // Without a desktop this fails at once, and the terminal has said it already.
    bool hasDesktop = false;
    {
        const QuietErrorStream quiet;
        // SDL counts the starts of a subsystem, so this one and the quit below leave any other use
        // of the video running.
        hasDesktop = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        if (hasDesktop) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Wandisle cannot start", text.c_str(), nullptr);
    }
    if (hasDesktop) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::SetClipboard(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

} // namespace engine
