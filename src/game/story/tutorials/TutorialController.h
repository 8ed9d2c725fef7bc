#pragma once

#include <vector>

#include "game/Prelude.h"

namespace game {

class TutorialItem;

/// Shows one hint of a list, chosen by a number, until the next touch.
class TutorialController final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Nothing happens for a number that is not an index of the list.
    void ShowTutorial(int levelNumber);
    void HideTutorial();

private:
    void OnFirstFrame() override;

    std::vector<Ref<TutorialItem>> tutorialItems;
    int currentTutorialNumber = 0;
};

} // namespace game
