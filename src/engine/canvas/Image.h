#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/content/Asset.h"
#include "engine/render/Sprite.h"

namespace engine {

/// The way in which an image fills up: toward an edge, or round from twelve o'clock.
enum class FillDirection { Right, Left, Up, Down, Clockwise, CounterClockwise };

/// Fills its node's rectangle with a sprite, or else with a rounded box that may be shaded, outlined and raised.
class Image final : public Graphic {
public:
    void Describe(Fields& fields) override;
    void Paint(Painter& painter, const Appearance& appearance) override;
    bool StopsTouches() const override { return blocksInput; }

    const Asset<Sprite>& GetSprite() const { return sprite; }
    void SetSprite(Asset<Sprite> value) { sprite = std::move(value); }
    /// How much of the image shows, from 0 to 1.
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float value) { fillAmount = value > 0 ? Clamp01(value) : 0; }
    void SetBlocksInput(bool value) { blocksInput = value; }

private:
    /// How a sprite meets a rectangle of another shape.
    enum class Fit { Inside, Cover, Stretch };

    void PaintSprite(Painter& painter, const Appearance& appearance) const;
    void PaintBox(Painter& painter, const Appearance& appearance) const;

    Asset<Sprite> sprite;
    Fit fit = Fit::Inside;
    FillDirection fill = FillDirection::Right;
    float fillAmount = 1;
    float radius = 0;
    float gradient = 0;
    std::optional<Color> bottomColor;
    float outline = 0;
    std::optional<Color> outlineColor;
    float lip = 0;
    float shadow = 0;
    float softness = 0;
    bool hollow = false;
    bool blocksInput = false;
};

} // namespace engine
