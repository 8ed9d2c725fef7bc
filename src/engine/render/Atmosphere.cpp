/*
 * Settles which air a scene uses and reads its settings. A running component wins, then one found
 * in the scene but not yet enabled, and failing both a new node is made to carry one, so Current
 * has a result where Find gives null.
 */
#include "engine/render/Atmosphere.h"

#include "engine/scene/Scene.h"

namespace engine {

REGISTER_COMPONENT(Atmosphere);

void Fog::Describe(Fields& fields) {
    // A fog block in the content switches the fog on unless it says otherwise, though the field
    // starts as false.
    enabled = true;
    fields.Optional("enabled", enabled);
    fields.Optional("color", color);
    fields.Optional("mode", mode);
    fields.Optional("start", start);
    fields.Optional("end", end);
    fields.Optional("density", density);
    fields.Optional("heights", heights);
    fields.Check(start < end, "the fog's start must lie before its end");
    fields.Check(!heights || heights->x > heights->y, "heights are the fog's top, then a lower one");
}

Atmosphere* Atmosphere::Find() {
    const auto& all = Roster<Atmosphere>::Running();
    return all.empty() ? nullptr : all.front().Get();
}

Atmosphere& Atmosphere::Current() {
    if (Atmosphere* running = Find()) return *running;
    // While a scene wakes, its own has not been enabled yet.
    if (Atmosphere* waking = Scene::FindFirst<Atmosphere>()) return *waking;
    return Node::Create("Atmosphere").AddComponent<Atmosphere>();
}

void Atmosphere::Describe(Fields& fields) {
    fields.Optional("sky", sky);
    fields.Optional("shadeColor", shadeColor);
    fields.Optional("bounceColor", bounceColor);
    fields.Optional("fog", fog);
}

} // namespace engine
