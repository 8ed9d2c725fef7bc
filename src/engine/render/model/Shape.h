#pragma once

#include "engine/render/Model.h"
#include "engine/render/model/Copies.h"
#include "engine/render/model/Solid.h"

namespace engine {

/// One entry of a model as content writes it: a solid, a group of shapes or another model, with its pose, its copies
/// and its paint. docs/content/models.md explains each field.
struct Shape {
    enum class Mirror { none, x, y, z, xz };

    void Describe(Fields& fields);
    /// Adds the bones that it and its parts name, unless they are listed already.
    void CollectBones(std::vector<std::string>& bones) const;

    /// "ArmR" for "ArmL", "LeftFoot" for "RightFoot"; a name without a side stays.
    static std::string OtherSide(std::string bone);

    Solid solid;
    std::vector<Shape> shapes;
    Asset<Model> model;

    ShapePose pose;
    /// Whether the pose places its lowest point, not its origin.
    bool stands = false;
    Copies copies;
    Mirror mirror = Mirror::none;
    std::optional<ShapePose> morph;
    int seed = 0;

    // What is not given here comes from the group around it.
    std::vector<Color> colors;
    std::optional<float> glow;
    std::optional<float> facets;
    std::optional<bool> smooth;
    std::optional<bool> open;
    std::optional<bool> dye;
    std::string bone;

    bool cycle = false;
    float vary = 0;
    std::optional<Color> top;
    std::optional<Color> bottom;

    /// How many solids it comes to.
    double solidCount = 0;
};

} // namespace engine
