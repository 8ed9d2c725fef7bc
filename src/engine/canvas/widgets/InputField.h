#pragma once

#include "engine/canvas/Text.h"
#include "engine/canvas/widgets/Widget.h"

namespace engine {

/// One line that the player types. A tap gives it the keyboard; Enter, Escape or a touch elsewhere takes it away.
class InputField final : public Widget {
public:
    void Describe(Fields& fields) override;

    const std::string& GetText() const { return text; }
    /// Drops control characters and whatever is beyond the length limit.
    void SetText(std::string_view value);

    void SetFocused(bool value);

    /// Raised for every change, by typing or from code.
    Event<const std::string&> OnValueChanged;
    /// Raised by Enter.
    Event<const std::string&> OnSubmit;

private:
    void OnWake() override;
    void OnDisabled() override { SetFocused(false); }
    void OnPointerDown(const PointerEvent& pointer) override;
    void OnFrame() override;
    void ReadKeyboard();
    void ShowText();

    std::string text;
    int maxLength = 32;
    Ref<Text> label;
    Ref<Node> placeholder;
    Ref<Node> caret;
    bool focused = false;
    double lastEditAt = 0;
};

} // namespace engine
