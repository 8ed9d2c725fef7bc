/*
 * Reads an actor from content, where only the name is required, and lets the node's name stand in
 * for an empty role.
 */
#include "engine/dialogue/DialogueActor.h"

#include "engine/scene/Node.h"

namespace engine {

void DialogueActor::Describe(Fields& fields) {
    fields.Optional("role", role);
    fields.Required("name", name);
    fields.Optional("color", color);
    fields.Optional("portrait", portrait);
}

const std::string& DialogueActor::Role() const {
    return role.empty() ? GetNode().Name() : role;
}

REGISTER_COMPONENT(DialogueActor);

} // namespace engine
