#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/render/Roster.h"

namespace engine {

enum class CanvasSpace { Screen, World };

/// The root of a tree of interface elements, and its rectangle. Disabling it hides the tree and lets touches through.
///
/// A screen canvas covers the screen and is scaled so that the reference size always fits; the world position of a
/// node on it is in screen pixels. A world canvas stands in the scene at its node's pose, and reads right from either
/// side. A canvas inside another is an ordinary rectangle with a sort order of its own.
class Canvas final : public RectTransform {
public:
    static constexpr Vec2 ReferenceSize{1080, 1920};

    void Describe(Fields& fields) override;
    void Construct();

    /// The nearest canvas on or above this node, or null.
    static Canvas* Of(const Node& node);
    /// Screen pixels to one unit of a screen canvas.
    static float ScreenScale();

    /// Itself, unless it lies inside another.
    const Canvas& Outermost() const;
    /// Running, as are all the canvases around it.
    bool IsShown() const;
    CanvasSpace Space() const { return Outermost().space; }
    /// A higher canvas is drawn later and touched first.
    int SortOrder() const { return sortOrder; }
    /// Whether a world canvas shows through whatever stands before it.
    bool IsOverScenery() const { return Outermost().overScenery; }

    /// Follows the screen's size. Every frame does this for the running canvases.
    void FitToScreen();

private:
    friend class Roster<Canvas>;

    void OnWake() override;
    void OnEnabled() override;
    const Canvas* Outer() const;

    CanvasSpace space = CanvasSpace::Screen;
    int sortOrder = 0;
    bool overScenery = true;
    bool fillsScreen = false;
    Roster<Canvas>::Seat rosterSeat;
};

} // namespace engine
