/*
 * Opens the faculty panel when the quiz reports completion, and hands the pressed button's faculty
 * to FinalQuiz, which saves it and leaves the level.
 */
#include "game/progression/faculties/FacultyChooseUI.h"

#include "game/progression/faculties/FinalQuiz.h"

namespace game {

void FacultyChooseUI::Describe(Fields& fields) {
    BaseCanvasGroupUI::Describe(fields);
    fields.Required("_facultyChooseButtons", _facultyChooseButtons);
    fields.Required("_finalQuiz", _finalQuiz);
}

void FacultyChooseUI::FacultyChooseButton::Describe(Fields& fields) {
    fields.Required("Button", Button);
    fields.Required("facultyType", facultyType);
}

void FacultyChooseUI::Init() {
    BaseCanvasGroupUI::Init();
    _finalQuiz->OnQuizComplete.Subscribe(*this, [this] { Show(); });
    // The faculty is copied into the callback, since the loop's entry is out of scope by the time
    // of a click.
    for (const FacultyChooseButton& entry : _facultyChooseButtons)
        entry.Button->OnClicked.Subscribe(*this, [this, faculty = entry.facultyType] { Choose(faculty); });
}

void FacultyChooseUI::Choose(FacultyType faculty) {
    // The exchange returns the old flag, so the first choice passes and later ones stop here. A
    // second click would otherwise leave the level twice.
    if (std::exchange(_hasChosen, true)) return;
    Hide();
    _finalQuiz->FacultySelected(faculty);
}

REGISTER_COMPONENT(FacultyChooseUI);

} // namespace game
