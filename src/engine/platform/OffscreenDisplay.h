#pragma once

#include <memory>
#include <optional>

#include "engine/platform/Display.h"
#include "engine/platform/Screen.h"

namespace engine {

/// A display that nobody sees, for tests and tools. It needs no desktop, and touches OpenGL only once something is
/// drawn. It sets the screen's size once, and follows `Screen::SetSize` from then on.
class OffscreenDisplay final : public Display {
public:
    explicit OffscreenDisplay(IVec2 size = Screen::DefaultSize);
    ~OffscreenDisplay() override;

    bool IsVisible() const override { return false; }
    void MakeCurrent() override;
    void Present() override {}
    void Update() override;

    std::string Clipboard() const override { return clipboard; }
    void SetClipboard(const std::string& text) override { clipboard = text; }

private:
    class Context;

    std::optional<IVec2> firstSize;
    std::unique_ptr<Context> context;
    std::string clipboard;
};

} // namespace engine
