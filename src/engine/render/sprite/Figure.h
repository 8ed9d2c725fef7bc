#pragma once

#include "engine/content/Fields.h"
#include "engine/render/sprite/Painting.h"

namespace engine {

/// A flat shape in a sprite, whose shorter side runs from -1 to 1: see docs/content/sprites.md.
class Figure {
public:
    void Describe(Fields& fields);
    void Paint(Painting& painting) const;

private:
    /// From the edge of one copy, in its own space: negative inside.
    float DistanceTo(Vec2 point) const;
    void PaintCopy(Painting& painting, float degrees, bool isMirrored) const;

    std::optional<Vec2> circle;
    std::optional<Vec2> box;
    /// The corners of a polygon or a star, or the points of a line or an arc.
    std::vector<Vec2> points;
    bool isLine = false;

    Vec2 at;
    float turn = 0;
    float width = 0.15f;
    float round = 0;
    float stroke = 0;
    float soft = 0;
    bool mirror = false;
    int around = 1;
    bool erase = false;
    Color color;
    std::optional<Color> bottom;
};

} // namespace engine
