/*
 * Draws a line through points kept in the node's own space, so it moves along with the node. Draw
 * paints one band in the chosen look and, if the noise has a width, a second band of ripples over
 * it. Each band fills the shared painter and paints at once, which leaves it empty for the next.
 */
#include "engine/render/effects/LineRenderer.h"

#include "engine/render/effects/EffectPainter.h"

namespace engine {

REGISTER_COMPONENT(LineRenderer);

void LineRenderer::Describe(Fields& fields) {
    Effect::Describe(fields);
    fields.Optional("points", points);
    fields.Optional("look", look);
    fields.Optional("width", width);
    fields.Optional("scroll", scroll);
    fields.Optional("noiseColor", noiseColor);
    fields.Optional("noiseWidth", noiseWidth);
    fields.Check(points.size() >= 2, "a line needs at least two points");
}

Vec3 LineRenderer::Point(std::size_t index) const {
    return GetNode().LocalToWorld(points.at(index));
}

void LineRenderer::SetPoint(std::size_t index, Vec3 position) {
    points.at(index) = GetNode().WorldToLocal(position);
}

std::optional<Bounds> LineRenderer::WorldBounds() const {
    Extent extent;
    // Uses the full width as the radius, twice what the band reaches to either side.
    for (std::size_t i = 0; i < points.size(); ++i) extent.Add(Point(i), std::max(width, noiseWidth));
    return extent.ToBounds();
}

void LineRenderer::Draw(const View& view) {
    PaintBand(view, look, width, color, material.GetTextureScale("_MainTex").x);
    if (noiseWidth > 0) {
        // The noise fades along with the line's own alpha.
        const Color tint = noiseColor.WithAlpha(noiseColor.a * color.a);
        PaintBand(view, EffectLook::Ripples, noiseWidth, tint, material.GetTextureScale("_Noise").x);
    }
}

void LineRenderer::PaintBand(const View& view, EffectLook pattern, float bandWidth, Color tint, float repeats) const {
    EffectPainter& painter = Global<EffectPainter>();
    std::vector<RibbonPoint>& ribbon = painter.NewRibbon();
    // Whole repeats are dropped before the value becomes a float, so the scrolling stays
    // fine-grained in a long run.
    const auto scrolled = static_cast<float>(std::fmod(Time::Now() * scroll, 1.0));
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Counts points, not length: with three points and 4 repeats the look has repeated 0, 2
        // and 4 times, less the scroll. The check for two points keeps the divisor above zero.
        const float share = static_cast<float>(i) / static_cast<float>(points.size() - 1);
        ribbon.push_back({Point(i), bandWidth, tint, share * repeats - scrolled});
    }
    painter.AddRibbon(view, ribbon);
    painter.Paint(view, pattern, glow);
}

} // namespace engine
