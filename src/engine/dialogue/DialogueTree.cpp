/*
 * Reads dialogue steps from content, where the presence of `choose` makes a step a choice and not
 * a line. Answers hold further steps, so the reading recurses.
 */
#include "engine/dialogue/DialogueTree.h"

namespace engine {

void DialogueStep::Answer::Describe(Fields& fields) {
    fields.Required("answer", statement.text);
    fields.Optional("then", steps);
}

void DialogueStep::Describe(Fields& fields) {
    // Kept because a missing actor is noticed only when the line is played.
    place = fields.Place();
    if (fields.Has("choose")) {
        fields.Required("choose", answers);
        fields.Optional("availableTime", availableTime);
        fields.Optional("showLastStatement", showLastStatement);
        fields.Check(!answers.empty(), "a choice needs at least one answer");
    } else {
        fields.Optional("actor", actor);
        fields.Required("say", statement.text);
        fields.Optional("voice", statement.voice);
    }
}

REGISTER_ASSET(DialogueTree);

} // namespace engine
