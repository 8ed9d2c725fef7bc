/*
 * Moves one item from where it lies to a point in the whirl. SetTornado fixes the two ends and the
 * random variations, then the whirl calls UpdateAbsorption until it returns true, and Despawn ends
 * the flight. Position, lift and scale all follow _passedT, which runs from 0 to 1.
 */
#include "game/world/resources/AbsorbingGameResource.h"

#include "game/world/resources/ResourceTornadoAbsorber.h"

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

void AbsorbingGameResource::SetTornado(ResourceTornadoAbsorber& tornado, Vec3 targetPosition,
                                       float absorbSpeedMultiplier) {
    _absorber = tornado;
    _targetPosition = targetPosition;
    _absorbSpeedMultiplier = absorbSpeedMultiplier;
    _passedT = 0;
    GetNode().SetParent(&tornado.GetNode());
    GetNode().SetLocalScale(originalScale * tornado.GetScaleMultiplier(0));
    // Read after SetParent, so that the start is in the whirl's space, as the target is.
    _startPosition = GetNode().LocalPosition();

    _currentHeightMultiplier = Random::Range(heightMultiplierRange);
    for (int i = 0; i < 3; ++i) _rotationSpeed[i] = Random::Range(rotationRangeMin[i], rotationRangeMax[i]);
    if (canBeNegative && Random::Value() >= 0.5f) _rotationSpeed = -_rotationSpeed;
}

bool AbsorbingGameResource::UpdateAbsorption(float deltaTime, float absorbSpeed, const Curve& speedToCenterCurve) {
    // The value divides below, so zero or less means instant arrival.
    if (absorbSpeed <= 0) return true;
    // With absorbSpeed 2 and both factors 1, a second adds 0.5 and the flight takes two seconds.
    // The curve must be above zero at 0, or the item never sets off.
    _passedT += speedToCenterCurve.Evaluate(_passedT) * _absorbSpeedMultiplier * deltaTime / absorbSpeed;
    const float lift =
        _absorber->GetAdditionalHeightOverDistanceToCenterNormalized(_passedT) * _currentHeightMultiplier;
    GetNode().SetLocalPosition(Lerp(_startPosition, _targetPosition, _passedT) + axis::Up * lift);
    GetNode().SetLocalScale(originalScale * _absorber->GetScaleMultiplier(_passedT));
    meshTransform->Rotate(Euler(_rotationSpeed * deltaTime));
    return _passedT >= 1;
}

void AbsorbingGameResource::Despawn() {
    // Cleared first, so listeners already find the item out of flight.
    _absorber = nullptr;
    OnDespawn.Raise(*this);
}

REGISTER_COMPONENT(AbsorbingGameResource);

} // namespace game
