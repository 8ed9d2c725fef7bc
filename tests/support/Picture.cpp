/*
 * Captures the rendered pixels once, on construction, and answers questions about their colours.
 * AtWorld projects through the camera shown at the time of the call, so ask before that camera
 * moves.
 */
#include "support/Picture.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {

float Difference(Color a, Color b) {
    const Vec4 gaps = glm::abs((a - b).ToVec4());
    // The widest channel gap decides: (1, 0, 0, 1) and (0.98, 0.03, 0, 1) differ by 0.03, which
    // passes a tolerance of 0.04.
    return std::max({gaps.r, gaps.g, gaps.b, gaps.a});
}

MATCHER_P2(IsCloseTo, expected, tolerance, "is about " + testing::PrintToString(expected)) {
    return Difference(arg, expected) <= tolerance;
}

} // namespace

Picture::Picture() : pixels(Renderer::Capture()) {}

Color Picture::At(Vec2 screenPoint) const {
    const IVec2 pixel = glm::floor(screenPoint);
    // On a picture 100 pixels wide, x = 99.9 falls in the last column and x = 100 throws.
    if (pixel != glm::clamp(pixel, IVec2(0), pixels.size - 1)) throw std::out_of_range("the point is off the screen");
    return pixels.At(pixel.x, pixel.y).ToColor();
}

Color Picture::AtWorld(Vec3 point) const {
    return At(Camera::Shown()->WorldToScreen(point));
}

int Picture::Count(Color color, float tolerance) const {
    return static_cast<int>(std::ranges::count_if(
        pixels.pixels, [&](Rgba8 pixel) { return Difference(pixel.ToColor(), color) <= tolerance; }));
}

testing::Matcher<Color> IsColor(Color expected, float tolerance) {
    return IsCloseTo(expected, tolerance);
}

void PrintTo(const Color& color, std::ostream* out) {
    *out << "(" << color.r << ", " << color.g << ", " << color.b << ", " << color.a << ")";
}

} // namespace engine
