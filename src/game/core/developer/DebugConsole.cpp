/*
 * Shows the latest lines of the log in a scrolling list and follows new ones as they come. While
 * the console is shown, OnFrame compares the log's line count with the last one drawn and calls
 * Refresh on a change, which refills a pool of text lines. DebugConsoleOpener shows and hides the
 * console from its toggle, and listens to OnClosed so that its own flag stays right when the
 * console closes itself.
 */
#include "game/core/developer/DebugConsole.h"

#include <algorithm>

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/canvas/widgets/ScrollView.h"

namespace game {

namespace {
/// A line shorter than this would be hard to hit with a finger while scrolling.
constexpr float MinLineHeight = 44;
} // namespace

// ---- Console

void DebugConsole::Describe(Fields& fields) {
    fields.Required("content", content);
    fields.Required("closeButton", closeButton);
    fields.Required("scrollView", scrollView);
    fields.Required("lineTemplate", lineTemplate);
    fields.Optional("infoColor", infoColor);
    fields.Optional("warningColor", warningColor);
    fields.Optional("errorColor", errorColor);
}

void DebugConsole::OnFirstFrame() {
    closeButton->OnClicked.Subscribe(*this, [this] {
        Hide();
        OnClosed.Raise();
    });
}

void DebugConsole::Show() {
    content->SetActive(true);
    // No real count is -1, so this makes Refresh start at the newest line, wherever the list was
    // left before.
    shownLineCount = -1;
    Refresh();
}

void DebugConsole::Hide() {
    content->SetActive(false);
}

bool DebugConsole::IsShown() const {
    return content->IsActive();
}

void DebugConsole::OnFrame() {
    // The log only grows, so its count tells whether there is anything new to show.
    if (IsShown() && Log::LineCount() != shownLineCount) Refresh();
}

void DebugConsole::Refresh() {
    // This has to be read before the lines change, because new text moves the scroll position.
    // Zero is the bottom, and the small margin forgives rounding.
    const bool wasAtBottom = shownLineCount < 0 || scrollView->NormalizedPosition().y <= 0.01f;
    shownLineCount = Log::LineCount();

    const std::vector<LogLine> recent = Log::Recent();
    const std::size_t shown = std::min(recent.size(), static_cast<std::size_t>(MaxLines));
    // Only the tail is shown: of 150 recent lines, 120 fit, so the list starts at index 30.
    const std::size_t first = recent.size() - shown;
    Node& parent = scrollView->Content().GetNode();
    while (lines.size() < shown) lines.push_back(lineTemplate.Instantiate<Text>(&parent));

    // The pool never shrinks, so the loop runs over all its lines and switches off those beyond
    // the shown count.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        Text& text = *lines[i];
        const bool used = i < shown;
        text.GetNode().SetActive(used);
        if (!used) continue;
        const LogLine& line = recent[first + i];
        text.SetText(line.text);
        text.SetColor(line.level == LogLevel::Error     ? errorColor
                      : line.level == LogLevel::Warning ? warningColor
                                                        : infoColor);
        RectTransform& rect = text.GetNode().RequireComponent<RectTransform>();
        // The height follows the new text, so it is measured after SetText; the width stays as it
        // was.
        rect.SetSize({rect.Size().x, std::max(MinLineHeight, text.PreferredSize().y)});
    }

    // The layout has to take in the new heights first, or the jump to the bottom would go by the
    // old ones.
    scrollView->RefreshLayout();
    // Newest at the bottom: follow the log unless the reader has scrolled back.
    if (wasAtBottom && !scrollView->IsDragging()) {
        // Leftover scrolling speed would carry the list away from the bottom again.
        scrollView->SetVelocity({});
        scrollView->SetVerticalPosition(0);
    }
}

// ---- Its developer tool

void DebugConsoleOpener::InitInternal() {
    // When the console's own button closes it, the flag has to drop too, or the next press of the
    // toggle would hide a console that is already hidden.
    if (DebugConsole::HasInstance()) DebugConsole::Instance()->OnClosed.Subscribe(*this, [this] { isOpened = false; });
}

void DebugConsoleOpener::TogglePanel() {
    isOpened = !isOpened;
    if (!DebugConsole::HasInstance()) return;
    DebugConsole& console = *DebugConsole::Instance();
    if (isOpened)
        console.Show();
    else
        console.Hide();
}

REGISTER_COMPONENT(DebugConsole);
REGISTER_COMPONENT(DebugConsoleOpener);

} // namespace game
