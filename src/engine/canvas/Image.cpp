/*
 * Draws an image as a sprite or a shaded box, after working out how much of it the fill leaves
 * visible. Linear fills become a window and radial ones a sector, and both reach the painter as a
 * cutout given to Begin before any shape is added. A box with a linear fill is also shortened
 * itself, so it needs the cutout only when it is nearly empty.
 */
#include "engine/canvas/Image.h"

#include "engine/canvas/paint/Painter.h"

namespace engine {

namespace {

constexpr float LipDarkness = 0.27f;
constexpr float OutlineDarkness = 0.6f;
constexpr Color ShadowColor{0.08f, 0.04f, 0.2f, 0.4f};

/// Darker and a little cooler, as shade is in the game's world.
Color Darkened(Color color, float amount) {
    // Green loses most and blue least: an amount of 0.27 leaves red 0.73, green 0.703 and blue
    // 0.7975. Alpha stays as it is.
    return color * Color{1 - amount, 1 - amount * 1.1f, 1 - amount * 0.75f, 1};
}

/// The part of a rectangle that a linear fill covers, but no shorter than `leastLength`.
Rect FilledPart(Rect rect, FillDirection direction, float amount, float leastLength = 0) {
    const int axis = direction == FillDirection::Up || direction == FillDirection::Down ? 1 : 0;
    // A side of 200 filled to 0.05 would be 10 long, but a least length of 40 makes it 40. The
    // least length never exceeds the side itself.
    const float length = std::max(rect.size[axis] * amount, std::min(leastLength, rect.size[axis]));
    if (direction == FillDirection::Left || direction == FillDirection::Down) {
        // Filling toward the left or the bottom starts at the opposite edge, so that edge stays
        // put.
        rect.position[axis] += rect.size[axis] - length;
    }
    rect.size[axis] = length;
    return rect;
}

bool IsRadial(FillDirection direction) {
    return direction == FillDirection::Clockwise || direction == FillDirection::CounterClockwise;
}

Cutout FillCutout(Rect rect, FillDirection direction, float amount) {
    if (amount >= 1) return {};
    if (!IsRadial(direction)) return {.window = FilledPart(rect, direction, amount)};
    // The sign of the sector carries the direction: a quarter is 0.25 clockwise and -0.25 the
    // other way.
    return {.sector = Sector{rect.Center(), direction == FillDirection::Clockwise ? amount : -amount}};
}

} // namespace

void Image::Describe(Fields& fields) {
    fields.Optional("color", color);
    fields.Optional("sprite", sprite);
    fields.Optional("fit", fit);
    fields.Optional("fill", fill);
    fields.Optional("fillAmount", fillAmount);
    fields.Optional("radius", radius);
    fields.Optional("gradient", gradient);
    fields.Optional("bottomColor", bottomColor);
    fields.Optional("outline", outline);
    fields.Optional("outlineColor", outlineColor);
    fields.Optional("lip", lip);
    fields.Optional("shadow", shadow);
    fields.Optional("softness", softness);
    fields.Optional("hollow", hollow);
    fields.Optional("blocksInput", blocksInput);
    fields.Check(fillAmount >= 0 && fillAmount <= 1, "fillAmount must lie between 0 and 1");
    fields.Check(std::min({radius, outline, lip, shadow, softness}) >= 0, "an image's measures must not be negative");
}

void Image::Paint(Painter& painter, const Appearance& appearance) {
    if (color.a <= 0 || fillAmount <= 0 || appearance.rect.size.x <= 0 || appearance.rect.size.y <= 0) return;
    if (sprite) {
        PaintSprite(painter, appearance);
    } else {
        PaintBox(painter, appearance);
    }
}

void Image::PaintSprite(Painter& painter, const Appearance& appearance) const {
    const Rect frame = appearance.rect;
    const Vec2 pixels = sprite->Size();
    const Vec2 scale = frame.size / pixels;
    Vec2 size = frame.size;
    // A sprite of 100 by 50 in a frame of 200 by 200 has scales 2 and 4. Inside takes 2 and gives
    // 200 by 100; Cover takes 4 and gives 400 by 200.
    if (fit != Fit::Stretch)
        size = pixels * (fit == Fit::Inside ? std::min(scale.x, scale.y) : std::max(scale.x, scale.y));

    const Rect picture{frame.Center() - size * 0.5f, size};
    const Rect shown = fit == Fit::Cover ? frame : picture;
    Cutout cutout = FillCutout(shown, fill, fillAmount);
    // A full or radial fill sets no window, yet a covering picture is larger than its frame and
    // must still be cut to it.
    if (!cutout.window) cutout.window = shown;
    painter.Begin(appearance, cutout);
    painter.AddSprite(*sprite, picture, color);
}

void Image::PaintBox(Painter& painter, const Appearance& appearance) const {
    const Rect frame = appearance.rect;
    // A corner cannot be rounder than half the shorter side.
    const float roundness = std::min({radius, frame.size.x / 2, frame.size.y / 2});
    // Colours set on their own follow the image's alpha too, so fading the image fades all its
    // parts together.
    const auto faded = [this](Color other) { return other.WithAlpha(other.a * color.a); };

    // A bar gets shorter as it empties, so that its end stays round; only its last bit is cut off.
    Box box{.rect = IsRadial(fill) ? frame : FilledPart(frame, fill, fillAmount, 2 * roundness),
            .radius = roundness,
            .softness = softness,
            .outline = outline,
            .lip = lip};
    // With a width of 200 and a roundness of 20, a fill of 0.5 gives a box 100 long that needs no
    // cutout. A fill of 0.1 asks for 20 but the box stays 40 long, so the cutout trims the rest.
    const bool isShortened = !IsRadial(fill) && box.rect == FilledPart(frame, fill, fillAmount);
    box.top = hollow ? color.WithAlpha(0) : color;
    box.bottom = bottomColor && !hollow ? faded(*bottomColor) : Darkened(box.top, gradient);
    box.lipColor = lip > 0 ? Darkened(box.bottom, LipDarkness) : box.bottom;
    // A hollow box has a body of alpha 0, so its outline takes over the image's plain colour.
    box.outlineColor = outlineColor ? faded(*outlineColor) : hollow ? color : Darkened(color, OutlineDarkness);

    painter.Begin(appearance, isShortened ? Cutout{} : FillCutout(frame, fill, fillAmount));
    if (shadow > 0) {
        const Color shade = faded(ShadowColor);
        painter.AddBox({.rect = {box.rect.position - Vec2(0, shadow * 0.7f), box.rect.size},
                        .radius = roundness,
                        .softness = shadow * 2,
                        .top = shade,
                        .bottom = shade,
                        .isMiddleHidden = box.bottom.a * appearance.tint.a >= 1});
    }
    painter.AddBox(box);
}

REGISTER_COMPONENT(Image);

} // namespace engine
