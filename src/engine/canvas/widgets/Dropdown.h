#pragma once

#include "engine/canvas/Text.h"
#include "engine/canvas/widgets/Widget.h"
#include "engine/scene/Template.h"

namespace engine {

class Button;

/// Shows one of several texts, and opens a list of them all when it is tapped.
class Dropdown final : public Widget {
public:
    void Describe(Fields& fields) override;

    const std::vector<std::string>& Options() const { return options; }
    void AddOption(std::string text);
    /// The index of the chosen option.
    int Value() const { return value; }
    void SetValue(int index);
    /// Empty while there are no options.
    std::string_view SelectedText() const;

    Event<int> OnValueChanged;

private:
    void OnWake() override;
    void OnClick(const PointerEvent&) override;
    void AddMissingItems();
    void KeepListOnScreen();

    std::vector<std::string> options;
    int value = 0;
    Ref<Text> label;
    Ref<Node> list;
    Ref<Node> itemParent;
    Ref<Button> dismiss;
    Template item;
    int itemCount = 0;
    /// By how many pixels the list was last raised to stay on the screen.
    float lift = 0;
};

} // namespace engine
