#pragma once

#include "engine/render/Material.h"
#include "game/Prelude.h"
#include "game/world/locations/LocationData.h"

namespace game {

class IGameFactory;
class PlayerBehaviour;
class TileBehaviour;

/// Tints the sky and the fog to the location that the player is in.
class LocationColorChanger final : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(IGameFactory& gameFactory) { _gameFactory = &gameFactory; }

    /// Begins to follow the player, and shows their location without a blend.
    void OnLevelLoaded(int levelIndex);

    /// Not raised for the default location.
    Event<const Asset<LocationData>&> EnteredNewLocation;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnTileChanged(PlayerBehaviour& player, TileBehaviour* tile);
    void ApplyColors();

    Asset<LocationData> _defaultLocation;
    float _animationTime = 1;
    Curve _animationCurve;
    Asset<Material> _skyMaterial;
    std::vector<Asset<Material>> _fogMaterials;
    std::string _fogColorParameter = "_TintColor";

    Asset<LocationData> _currentLocation;
    /// At 1 or more nothing is blending.
    float _passedT = 1;
    Color _startColor;
    Color _targetColor;
    Color _currentColor;
    IGameFactory* _gameFactory = nullptr;
};

} // namespace game
