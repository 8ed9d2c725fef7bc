#pragma once

#include "engine/canvas/CanvasElement.h"
#include "engine/canvas/paint/Batch.h"
#include "engine/canvas/paint/GlyphAtlas.h"
#include "engine/canvas/paint/Polygon.h"

namespace engine {

class Sprite;

/// A slice of pie that starts at twelve o'clock.
struct Sector {
    Vec2 center;
    /// The share of a full turn, clockwise when positive.
    float turns = 0;
};

/// The part of an element that shows.
struct Cutout {
    std::optional<Rect> window;
    std::optional<Sector> sector;
};

/// A rounded rectangle. Its outline and lip lie inside it.
struct Box {
    Rect rect;
    float radius = 0;
    /// The width of its blurred edge.
    float softness = 0;
    float outline = 0;
    float lip = 0;
    Color top;
    Color bottom;
    Color lipColor;
    Color outlineColor;
    /// Something opaque is drawn over it next.
    bool isMiddleHidden = false;
};

/// What elements draw with, in their own space. It exists only once something is drawn.
class Painter {
public:
    /// Sets the pose, the tint and the visible part for the shapes that follow.
    void Begin(const Appearance& element, const Cutout& visiblePart = {});

    void AddBox(const Box& box);
    void AddSprite(const Sprite& sprite, Rect rect, Color color);
    /// `growth` thickens the strokes by this share of the font size.
    void AddGlyph(char32_t code, Vec2 origin, float fontSize, float growth, Color color);

    void Flush(gl::Depth depth);

private:
    /// Cuts a polygon down to what shows, and has `shade` make the vertex for each corner that is left.
    template <class Shade>
    void Add(Batch::Kind kind, const gl::Texture* texture, Polygon polygon, const Shade& shade);
    Rgba8 Ink(Color color) const;

    Batch batch;
    GlyphAtlas atlas;
    std::vector<Batch::Vertex> corners;

    Mat4 toClip;
    Color tint;
    Cutout cutout;
    /// The clip's four edges as lines in the element's space.
    std::array<Vec3, 4> clipLines;
    float pixelsPerUnit = 0;
};

} // namespace engine
