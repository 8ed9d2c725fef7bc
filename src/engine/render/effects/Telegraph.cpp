/*
 * Draws a warning area on the ground out of flat quads. The base class works in a unit space of
 * `across` and `along`, which the subclasses map to world units through AreaPoint and cut into
 * pieces through Segments. Draw lays a strong band up to the fill amount and a faint one beyond
 * it, paints both, then paints the strokes of the front and the outline.
 */
#include "engine/render/effects/Telegraph.h"

#include "engine/render/effects/EffectPainter.h"

namespace engine {
namespace {

constexpr float StrokeWidth = 0.13f;
constexpr float EmptyAlpha = 0.35f;
constexpr float FilledAlphaAtNode = 0.65f;
constexpr float FilledAlphaAtFront = 0.9f;

} // namespace

REGISTER_COMPONENT(ArcTelegraph);
REGISTER_COMPONENT(LineTelegraph);

Telegraph::Telegraph() {
    color = {1, 0.2f, 0.22f, 1};
    // One above the order that SpriteRenderer gives its ground sprites.
    order = GroundOrder + 1;
}

void Telegraph::Describe(Fields& fields) {
    Effect::Describe(fields);
    fields.Optional("fillAmount", fillAmount);
    // Sends the value just read through the clamp, so that 1.5 becomes 1.
    SetFillAmount(fillAmount);
}

std::optional<Bounds> Telegraph::WorldBounds() const {
    // The far corner is as far as either shape gets: a lane 8 long and 1 wide reaches 8.02, plus
    // the stroke.
    return Bounds{GetNode().Position(), Vec3(Length(AreaPoint(0, 1)) + StrokeWidth)};
}

void Telegraph::Draw(const View& view) {
    EffectPainter& painter = Global<EffectPainter>();
    AddBand(painter, 0, fillAmount, FilledAlphaAtNode, FilledAlphaAtFront);
    // Starts where the first band stops; at a fill of 0 or 1 one of the two has no area.
    AddBand(painter, fillAmount, 1, EmptyAlpha, EmptyAlpha);
    painter.Paint(view, EffectLook::Solid, glow);

    AddEdge(painter, fillAmount, Lerp(color, Color::White().WithAlpha(color.a), 0.65f));
    AddEdge(painter, 0, color);
    AddEdge(painter, 1, color);
    // At 360 degrees both sides fall on the same line, and their strokes would show as a seam in
    // the disc. With a radius of 3, 359 degrees leave a gap of about 0.05, which is below 0.13 and
    // counts as full too.
    const bool isFullCircle = Distance(AreaPoint(0, 1), AreaPoint(1, 1)) < StrokeWidth;
    if (!isFullCircle) {
        for (const float side : {0.0f, 1.0f}) AddStroke(painter, WorldPoint(side, 0), WorldPoint(side, 1), color);
    }
    painter.Paint(view, EffectLook::Ribbon, glow);
}

Vec3 Telegraph::WorldPoint(float across, float along) const {
    const Vec2 point = AreaPoint(across, along);
    return GetNode().Position() + GetNode().Rotation() * Vec3(point.x, 0, point.y);
}

void Telegraph::AddBand(EffectPainter& painter, float from, float to, float fromAlpha, float toAlpha) const {
    const float step = 1 / static_cast<float>(Segments());
    for (int i = 0; i < Segments(); ++i) {
        const float left = static_cast<float>(i) * step;
        const float right = static_cast<float>(i + 1) * step;
        painter.AddQuad({WorldPoint(left, from), WorldPoint(right, from), WorldPoint(right, to), WorldPoint(left, to)},
                        color.WithAlpha(color.a * fromAlpha), color.WithAlpha(color.a * toAlpha));
    }
}

void Telegraph::AddEdge(EffectPainter& painter, float along, Color tint) const {
    // The same pieces as in AddBand, so that the strokes follow the borders of the bands.
    const float step = 1 / static_cast<float>(Segments());
    for (int i = 0; i < Segments(); ++i) {
        const float left = static_cast<float>(i) * step;
        AddStroke(painter, WorldPoint(left, along), WorldPoint(left + step, along), tint);
    }
}

void Telegraph::AddStroke(EffectPainter& painter, Vec3 from, Vec3 to, Color tint) const {
    // Strokes reach a little past their ends, which closes the corners.
    const Vec3 course = Normalized(to - from);
    // The first vector is half the width, square to the stroke within the ground plane; the second
    // is half the length plus 0.0325 at either end.
    painter.AddQuad((from + to) / 2.0f, Cross(GetNode().Up(), course) * (StrokeWidth / 2),
                    (to - from) / 2.0f + course * (StrokeWidth / 4), tint);
}

void ArcTelegraph::Describe(Fields& fields) {
    Telegraph::Describe(fields);
    fields.Optional("angle", angle);
    fields.Optional("radius", radius);
    fields.Check(angle > 0 && angle <= 360, "angle must be above 0 and at most 360");
}

void ArcTelegraph::SetShape(float newAngle, float newRadius) {
    angle = std::clamp(newAngle, 0.0f, 360.0f);
    radius = newRadius;
}

Vec2 ArcTelegraph::AreaPoint(float across, float along) const {
    // Zero is straight ahead, hence sine for x and cosine for z. With an angle of 60, `across` 0
    // gives -30 degrees and 1 gives 30.
    const float bearing = (across - 0.5f) * angle * DegreesToRadians;
    return Vec2(std::sin(bearing), std::cos(bearing)) * (along * radius);
}

int ArcTelegraph::Segments() const {
    constexpr float DegreesPerSegment = 8;
    // An angle of 60 gives 7.5, rounded up to 8 pieces; 360 gives 45. SetShape lets 0 through, and
    // the minimum of 1 then keeps 1 / Segments() finite.
    return std::max(1, CeilToInt(angle / DegreesPerSegment));
}

void LineTelegraph::Describe(Fields& fields) {
    Telegraph::Describe(fields);
    fields.Optional("length", length);
    fields.Optional("width", width);
}

} // namespace engine
