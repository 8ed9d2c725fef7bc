/*
 * Reads the settings that effects share and grows the box that bounds them.
 */
#include "engine/render/effects/Effect.h"

namespace engine {

void Effect::Describe(Fields& fields) {
    fields.Optional("color", color);
    fields.Optional("glow", glow);
    fields.Optional("order", order);
    fields.Check(glow >= 0 && glow <= 1, "glow must be from 0 to 1");
}

void Effect::Extent::Add(Vec3 center, float radius) {
    // The first ball replaces the infinite corners, as any finite value wins against them.
    min = glm::min(min, center - radius);
    max = glm::max(max, center + radius);
}

} // namespace engine
