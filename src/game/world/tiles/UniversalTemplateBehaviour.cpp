#include "game/Prelude.h"

namespace game {

/// Marks a node for whoever makes a level. It does nothing.
class UniversalTemplateBehaviour final : public Component {};

REGISTER_COMPONENT(UniversalTemplateBehaviour);

} // namespace game
