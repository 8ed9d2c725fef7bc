/*
 * Checks that a heading node has no children.
 */
#include "game/core/helpers/Spliter.h"

namespace game {

void Spliter::Describe(Fields& fields) {
    fields.Check(GetNode().Children().empty(), "a Spliter holds no children");
}

REGISTER_COMPONENT(Spliter);

} // namespace game
