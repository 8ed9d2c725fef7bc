/*
 * Shows a banner with the name of the location just entered and hides it after a set time. Until
 * the main goal tutorial is completed nothing is shown or remembered, so a place first entered
 * during it still counts as new afterwards.
 */
#include "game/ui/banners/NewLocationUI.h"

#include "game/core/save/ISaveLoadService.h"

namespace game {

void NewLocationUI::Describe(Fields& fields) {
    fields.Required("_locationColorChanger", _locationColorChanger);
    fields.Optional("_delayBetweenLocationShow", _delayBetweenLocationShow);
    fields.Optional("_disableAfter", _disableAfter);
    fields.Required("_animator", _animator);
    fields.Required("_locationName", _locationName);
}

void NewLocationUI::OnEnteredNewLocation(const Asset<LocationData>& newLocation) {
    if (!_saveLoadService->Data().QuestsData.MainGoalTutorialCompleted.Value()) return;
    if (std::ranges::count(_visitedLocations, newLocation) == 0) {
        // A new place skips the waiting time altogether. For a known one the time runs from the
        // last banner of any location: with 60 seconds, coming back 40 seconds after another
        // place's banner shows nothing.
        _visitedLocations.push_back(newLocation);
    } else if (Time::Now() - _lastTimeShowedLocation < _delayBetweenLocationShow) {
        return;
    }

    GetNode().SetActive(true);
    _lastTimeShowedLocation = Time::Now();
    _locationName->SetText(newLocation->LocationName());
    _animator->SetTrigger("Show");
    // An earlier banner's time must not cut this one short.
    StopTasks();
    After(_disableAfter, [this] { GetNode().SetActive(false); });
}

void NewLocationUI::OnFirstFrame() {
    _locationColorChanger->EnteredNewLocation.Subscribe(*this, &NewLocationUI::OnEnteredNewLocation);
    // The subscription comes first, as its handler is what switches the node on again.
    GetNode().SetActive(false);
}

REGISTER_COMPONENT(NewLocationUI);

} // namespace game
