#pragma once

#include <string>
#include <vector>

#include "engine/audio/Sound.h"
#include "engine/content/Asset.h"

namespace engine {

/// Something that is said.
struct Statement {
    std::string text;
    /// May be empty.
    Asset<Sound> voice;
};

/// A spoken line, or a choice between answers that each lead to steps of their own.
struct DialogueStep {
    struct Answer {
        void Describe(Fields& fields);

        Statement statement;
        std::vector<DialogueStep> steps;
    };

    void Describe(Fields& fields);

    SourcePlace place;
    /// The role of the line's speaker; empty for the actor who started the dialogue.
    std::string actor;
    Statement statement;

    /// Empty for a line.
    std::vector<Answer> answers;
    float availableTime = 0;
    bool showLastStatement = true;
};

/// A conversation. See docs/content/dialogue.md.
struct DialogueTree {
    static constexpr std::string_view Folder = "dialogues";

    void Describe(Fields& fields) { fields.Required("steps", steps); }

    std::vector<DialogueStep> steps;
};

} // namespace engine
