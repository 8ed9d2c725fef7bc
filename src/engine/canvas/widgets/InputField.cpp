/*
 * Holds a line of text that is edited at its end while the field has the focus. Each frame a
 * focused field checks whether to give the focus up, then feeds typed text and keys through
 * SetText, which filters, limits and announces every change. ShowText brings the label,
 * placeholder and caret in line with the state.
 */
#include "engine/canvas/widgets/InputField.h"

#include "engine/canvas/CanvasQueries.h"
#include "engine/canvas/text/Utf8.h"
#include "engine/input/Input.h"

namespace engine {

namespace {

constexpr double BlinkPeriod = 1;

bool IsPrintable(char32_t code) {
    // Leaves out both control ranges, and the replacement character that stands for faulty bytes.
    return code >= U' ' && (code < 0x7F || code > 0x9F) && code != ReplacementCharacter;
}

} // namespace

void InputField::Describe(Fields& fields) {
    Widget::Describe(fields);
    fields.Optional("text", text);
    fields.Optional("maxLength", maxLength);
    fields.Required("label", label);
    fields.Optional("placeholder", placeholder);
    fields.Optional("caret", caret);
    fields.Check(maxLength > 0 && CountCodePoints(text) <= maxLength, "maxLength must be above 0 and hold the text");
}

void InputField::SetText(std::string_view value) {
    std::string accepted;
    // The limit counts accepted code points, not bytes, and dropped ones use up none of it.
    for (int length = 0; length < maxLength && !value.empty();) {
        const char32_t code = TakeCodePoint(value);
        if (!IsPrintable(code)) continue;
        AppendCodePoint(accepted, code);
        ++length;
    }
    if (accepted == text) return;
    text = accepted;
    // Restarts the blink, so the caret stays lit while the player types.
    lastEditAt = Time::Realtime();
    ShowText();
    // Passes the local copy, so a subscriber that calls SetText does not change the string others
    // are being given.
    OnValueChanged.Raise(accepted);
}

void InputField::SetFocused(bool value) {
    // Without a change nothing happens, so disabling a field that has no focus does not end
    // another's typing.
    if (std::exchange(focused, value) == value) return;
    lastEditAt = Time::Realtime();
    Input::SetTyping(value);
    ShowText();
}

void InputField::OnWake() {
    // Typed tags such as `<br>` must appear as they are written.
    label->SetLiteral(true);
    ShowText();
}

void InputField::OnPointerDown(const PointerEvent& pointer) {
    Widget::OnPointerDown(pointer);
    if (AcceptsInput()) SetFocused(true);
}

void InputField::OnFrame() {
    if (!focused) return;
    const bool isTouchedElsewhere = std::ranges::any_of(Input::Pointers(), [this](const Pointer& pointer) {
        return pointer.pressed && canvas::ElementAt(pointer.startPosition) != &GetNode();
    });
    if (isTouchedElsewhere || !AcceptsInput()) return SetFocused(false);

    // The field that had the focus before may have put the keyboard away since this one asked for it.
    Input::SetTyping(true);
    // Lit for the first half of each period: 1.7 seconds after an edit the remainder is 0.7, so it
    // is dark.
    if (caret) caret->SetActive(std::fmod(Time::Realtime() - lastEditAt, BlinkPeriod) < BlinkPeriod / 2);
    ReadKeyboard();
}

void InputField::ReadKeyboard() {
    if (!Input::TypedText().empty()) SetText(text + std::string(Input::TypedText()));
    for (const Key key : Input::PressedKeys()) {
        // For empty text the count is -1, which gives an empty view and so no change. SetText may
        // be handed a view of `text` because it builds its result before assigning.
        if (key == Key::Backspace) SetText(FirstCodePoints(text, CountCodePoints(text) - 1));
        if (key != Key::Enter && key != Key::Escape) continue;
        // The focus goes first, so a subscriber to OnSubmit can take it back. Later keys of this
        // frame are dropped.
        SetFocused(false);
        if (key == Key::Enter) OnSubmit.Raise(std::string(text));
        return;
    }
}

void InputField::ShowText() {
    label->SetText(text);
    if (placeholder) placeholder->SetActive(text.empty() && !focused);
    if (!caret) return;
    caret->SetActive(focused);
    // Comes after the label has its new text, since the caret stands at that text's end.
    if (focused) caret->SetPosition(label->GetNode().LocalToWorld({label->EndOfText(), 0}));
}

REGISTER_COMPONENT(InputField);

} // namespace engine
