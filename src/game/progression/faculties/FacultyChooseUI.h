#pragma once

#include "engine/canvas/widgets/Button.h"
#include "game/Prelude.h"
#include "game/progression/faculties/FacultyType.h"
#include "game/ui/panels/BaseCanvasGroupUI.h"

namespace game {

class FinalQuiz;

/// The panel on which the player picks a first faculty, once the quiz is over.
class FacultyChooseUI final : public BaseCanvasGroupUI {
public:
    void Describe(Fields& fields) override;

    void Init() override;

    std::size_t ButtonCount() const { return _facultyChooseButtons.size(); }

private:
    struct FacultyChooseButton {
        void Describe(Fields& fields);

        Ref<engine::Button> Button;
        FacultyType facultyType = FacultyType::None;
    };

    void Choose(FacultyType faculty);

    std::vector<FacultyChooseButton> _facultyChooseButtons;
    Ref<FinalQuiz> _finalQuiz;

    bool _hasChosen = false;
};

} // namespace game
