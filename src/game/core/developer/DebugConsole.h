#pragma once

#include "game/core/developer/DeveloperPanel.h"

namespace engine {
class ScrollView;
}

namespace game {

/// The game's recent log over the level: newest at the bottom, warnings and errors in their colours.
class DebugConsole final : public SceneSingleton<DebugConsole> {
public:
    void Describe(Fields& fields) override;

    void Show();
    void Hide();
    bool IsShown() const;

    /// Raised when the console's own button closes it.
    Event<> OnClosed;

private:
    /// The most lines that the list keeps.
    static constexpr int MaxLines = 120;

    void OnFirstFrame() override;
    void OnFrame() override;
    void Refresh();

    Ref<Node> content;
    Ref<Button> closeButton;
    Ref<ScrollView> scrollView;
    Template lineTemplate;
    Color infoColor = Color::White();
    Color warningColor = {1, 0.78f, 0.18f, 1};
    Color errorColor = {1, 0.36f, 0.42f, 1};

    std::vector<Ref<Text>> lines;
    int shownLineCount = -1;
};

/// The developer tool whose toggle opens and closes the debug console.
class DebugConsoleOpener final : public BaseDeveloperTool {
public:
    void TogglePanel() override;

private:
    void InitInternal() override;
};

} // namespace game
