#pragma once

#include "game/Prelude.h"

namespace game {

/// A named part of a level, such as the library, with the colour of its sky.
class LocationData {
public:
    static constexpr std::string_view Folder = "locations";

    void Describe(Fields& fields);

    const std::string& LocationName() const { return _locationName; }
    Color SkyColor() const { return _skyColor; }

private:
    std::string _locationName = "New Location";
    Color _skyColor;
};

} // namespace game
