/*
 * Shows the chosen option in a label and opens a list of rows on a tap. Rows are made when the
 * list opens, one for each option that has none yet, and kept for later openings. A tap on a row
 * closes the list and goes through SetValue, as a change from code does.
 */
#include "engine/canvas/widgets/Dropdown.h"

#include "engine/canvas/CanvasQueries.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/platform/Screen.h"

namespace engine {

void Dropdown::Describe(Fields& fields) {
    Widget::Describe(fields);
    fields.Optional("options", options);
    fields.Optional("value", value);
    fields.Required("label", label);
    fields.Required("list", list);
    fields.Required("itemParent", itemParent);
    fields.Required("dismiss", dismiss);
    fields.Required("item", item);
    // Index 0 is allowed without options, the case in which SelectedText is empty.
    fields.Check(value == 0 || (value > 0 && value < std::ssize(options)), "value must be the index of an option");
}

void Dropdown::AddOption(std::string text) {
    options.push_back(std::move(text));
    // The first option added becomes the selected one, since `value` is already 0.
    label->SetText(SelectedText());
}

void Dropdown::SetValue(int index) {
    // The exchange comes last, so an index out of range leaves `value` alone. Choosing the current
    // option raises nothing.
    if (index < 0 || index >= std::ssize(options) || std::exchange(value, index) == index) return;
    label->SetText(SelectedText());
    OnValueChanged.Raise(index);
}

std::string_view Dropdown::SelectedText() const {
    return options.empty() ? std::string_view() : options[value];
}

void Dropdown::OnWake() {
    label->SetText(SelectedText());
    list->SetActive(false);
    dismiss->OnClicked.Subscribe(*this, [this] { list->SetActive(false); });
}

void Dropdown::OnClick(const PointerEvent&) {
    if (!AcceptsInput()) return;
    AddMissingItems();
    list->SetActive(true);
    KeepListOnScreen();
}

void Dropdown::AddMissingItems() {
    for (; itemCount < std::ssize(options); ++itemCount) {
        Node& row = item.Instantiate(itemParent.Get());
        row.SetName(options[itemCount]);
        if (Text* text = row.GetComponentInChildren<Text>(Search::IncludeInactive)) text->SetText(options[itemCount]);
        // The index is captured by copy because `itemCount` moves on. The list closes before
        // subscribers hear of the new value.
        row.RequireComponent<Button>().OnClicked.Subscribe(*this, [this, index = itemCount] {
            list->SetActive(false);
            SetValue(index);
        });
    }
}

void Dropdown::KeepListOnScreen() {
    // Takes back the last lift first, so the list is measured at its own place. A bottom edge at
    // -30 under a safe area that begins at 20 gives a lift of 50 at every opening.
    list->SetPosition(list->Position() - Vec3(0, lift, 0));
    const auto spanned = canvas::ScreenRect(*list);
    lift = spanned ? std::max(Screen::SafeArea().position.y - spanned->position.y, 0.0f) : 0;
    list->SetPosition(list->Position() + Vec3(0, lift, 0));
}

REGISTER_COMPONENT(Dropdown);

} // namespace engine
