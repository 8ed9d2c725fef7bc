#pragma once

#include <memory>
#include <optional>

#include "engine/platform/Display.h"

namespace engine {

/// A resizable window on the desktop, whose mouse is one finger.
class Window final : public Display {
public:
    /// Without a size it is `Screen::DefaultSize`, or smaller where the desktop is. Throws when there is no desktop or
    /// no OpenGL ES 3.
    Window(const std::string& title, std::optional<IVec2> size);
    ~Window() override;

    bool IsVisible() const override;
    void MakeCurrent() override {}
    void Present() override;
    void Update() override;

    std::string Clipboard() const override;
    void SetClipboard(const std::string& text) override;

    /// Tells a player who started the game from the desktop, and may see no terminal, why it could not start.
    static void AlertFailedStart(const std::string& text);

    /// The player has closed it.
    bool IsClosed() const { return closed; }
    bool HasFocus() const { return focused; }

private:
    struct Handles;

    void UpdateScreen();

    std::unique_ptr<Handles> handles;
    bool closed = false;
    bool focused = true;
};

} // namespace engine
