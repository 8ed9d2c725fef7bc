#pragma once

#include "engine/animation/Animator.h"
#include "engine/canvas/Text.h"
#include "game/Prelude.h"
#include "game/world/locations/LocationColorChanger.h"

namespace game {

class ISaveLoadService;

/// Announces a location that the player walks into: a new one at once, a known one only after a quiet while.
class NewLocationUI final : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(ISaveLoadService& saveLoadService) { _saveLoadService = &saveLoadService; }

    void OnEnteredNewLocation(const Asset<LocationData>& newLocation);

private:
    void OnFirstFrame() override;

    Ref<LocationColorChanger> _locationColorChanger;
    double _delayBetweenLocationShow = 60;
    float _disableAfter = 20;
    Ref<Animator> _animator;
    Ref<Text> _locationName;

    std::vector<Asset<LocationData>> _visitedLocations;
    double _lastTimeShowedLocation = 0;
    ISaveLoadService* _saveLoadService = nullptr;
};

} // namespace game
