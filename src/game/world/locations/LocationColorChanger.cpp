/*
 * Blends one colour into the sky, the fog materials and the scene fog whenever the player's tile
 * belongs to another location. A tile change sets the two ends of the blend and resets its
 * progress, and OnFrame advances it until it reaches 1. OnLevelLoaded uses the same path but jumps
 * to the end.
 */
#include "game/world/locations/LocationColorChanger.h"

#include "engine/render/Atmosphere.h"
#include "game/core/level/IGameFactory.h"
#include "game/player/PlayerBehaviour.h"
#include "game/world/tiles/TileBehaviour.h"

namespace game {

void LocationColorChanger::Describe(Fields& fields) {
    fields.Required("_defaultLocation", _defaultLocation);
    fields.Optional("_animationTime", _animationTime);
    fields.Optional("_animationCurve", _animationCurve);
    fields.Required("_skyMaterial", _skyMaterial);
    fields.Optional("_fogMaterials", _fogMaterials);
    fields.Optional("_fogColorParameter", _fogColorParameter);
    fields.Check(_animationTime > 0, "_animationTime must be above 0");
    fields.Check(MaterialProperty::Exists(_fogColorParameter), "no material has this _fogColorParameter");
}

void LocationColorChanger::OnLevelLoaded(int) {
    PlayerBehaviour& player = _gameFactory->GameController().PlayerBehaviour();
    player.CurrentTileChanged.Subscribe(*this, &LocationColorChanger::OnTileChanged);
    OnTileChanged(player, player.CurrentTile());
    // Overrides the 0 that OnTileChanged may just have set, so the colour is applied at once.
    _passedT = 1;
    ApplyColors();
}

void LocationColorChanger::OnFirstFrame() {
    _startColor = _targetColor = _currentColor = _defaultLocation->SkyColor();
}

void LocationColorChanger::OnFrame() {
    if (_passedT >= 1) return;
    // With an _animationTime of 2, a frame of 0.02 s adds 0.01.
    _passedT += Time::Delta() / _animationTime;
    ApplyColors();
}

void LocationColorChanger::OnTileChanged(PlayerBehaviour&, TileBehaviour* tile) {
    // No tile, or a tile without location data, counts as the default location.
    const Asset<LocationData>& location =
        tile && tile->TileLocationData() ? tile->TileLocationData() : _defaultLocation;
    if (location == _currentLocation) return;
    _currentLocation = location;
    // Starting from the colour now on screen avoids a jump when a blend is cut short by another
    // tile change.
    _startColor = _currentColor;
    _targetColor = location->SkyColor();
    _passedT = 0;
    if (location != _defaultLocation) EnteredNewLocation.Raise(location);
}

void LocationColorChanger::ApplyColors() {
    _currentColor = Lerp(_startColor, _targetColor, _animationCurve.Evaluate(_passedT));
    _skyMaterial->SetColor("_SkyGradientBottom", _currentColor);
    for (const Asset<Material>& material : _fogMaterials) material->SetColor(_fogColorParameter, _currentColor);
    if (Fog& fog = Atmosphere::Current().fog; fog.enabled) fog.color = _currentColor;
}

REGISTER_COMPONENT(LocationColorChanger);

} // namespace game
