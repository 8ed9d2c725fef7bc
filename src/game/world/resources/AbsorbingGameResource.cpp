#include "game/world/resources/AbsorbingGameResource.h"

namespace game {

void AbsorbingGameResource::Describe(Fields& fields) {
    fields.Required("gameResourceType", gameResourceType);
    fields.Required("meshTransform", meshTransform);
    fields.Optional("heightMultiplierRange", heightMultiplierRange);
    fields.Optional("canBeNegative", canBeNegative);
    fields.Optional("rotationRangeMin", rotationRangeMin);
    fields.Optional("rotationRangeMax", rotationRangeMax);
    fields.Optional("originalScale", originalScale);
}

void AbsorbingGameResource::Despawn() {
    OnDespawn.Raise(*this);
}

REGISTER_COMPONENT(AbsorbingGameResource);

} // namespace game
