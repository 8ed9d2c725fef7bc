/*
 * Finds the light that acts as the sun, the first in the roster of running ones or null without
 * any, and reads and checks the settings of a light.
 */
#include "engine/render/Light.h"

#include "engine/scene/ComponentType.h"

namespace engine {

REGISTER_COMPONENT(Light);

Light* Light::Sun() {
    const auto& lights = Roster<Light>::Running();
    return lights.empty() ? nullptr : lights.front().Get();
}

void Light::Describe(Fields& fields) {
    fields.Optional("color", color);
    fields.Optional("intensity", intensity);
    fields.Optional("shadows", shadows);
    fields.Optional("shadowDistance", shadowDistance);
    fields.Check(shadowDistance >= 1, "shadowDistance must be 1 or more");
}

} // namespace engine
