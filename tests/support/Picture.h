#pragma once

#include <gmock/gmock.h>

#include "engine/render/Bitmap.h"

namespace engine {

/// The scene as it is drawn right now, for asserting on pixels.
///
///     const Picture picture;
///     EXPECT_THAT(picture.AtWorld({0, 1, 0}), IsColor({1, 0, 0}));
class Picture {
public:
    Picture();

    /// In pixels from the bottom left.
    Color At(Vec2 screenPoint) const;
    /// Where the camera that is shown sees this point.
    Color AtWorld(Vec3 point) const;
    /// How many pixels have about this colour.
    int Count(Color color, float tolerance = 0.04f) const;

    const Bitmap pixels;
};

/// Each of red, green, blue and alpha is within the tolerance.
testing::Matcher<Color> IsColor(Color expected, float tolerance = 0.04f);

void PrintTo(const Color& color, std::ostream* out);

} // namespace engine
