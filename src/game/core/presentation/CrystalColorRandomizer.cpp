/*
 * Picks the hue once, on the first frame, at full saturation and value.
 */
#include "game/core/presentation/CrystalColorRandomizer.h"

namespace game {

void CrystalColorRandomizer::OnFirstFrame() {
    _mesh->SetColor(Color::FromHsv(Random::Value(), 1, 1));
}

REGISTER_COMPONENT(CrystalColorRandomizer);

} // namespace game
