#pragma once

#include <optional>

#include "engine/base/Random.h"
#include "engine/content/Fields.h"
#include "engine/render/model/Polyhedron.h"

namespace engine {

/// The form of a basic shape, before it is placed and coloured.
class Solid {
public:
    void Describe(Fields& fields);

    /// How many forms the content gave: one for a basic shape, none for a group.
    int FormCount() const { return formCount; }
    /// Each call roughens it anew. An open solid's underside is to be left out.
    Polyhedron Build(RandomGenerator& random, bool isOpen = false) const;

private:
    Polyhedron BuildForm(bool isOpen) const;

    int formCount = 0;
    std::optional<Vec3> box;
    std::optional<Vec3> sphere;
    std::optional<Vec3> dome;
    std::optional<Vec3> rock;
    std::optional<Vec2> cylinder;
    std::optional<Vec2> cone;
    std::optional<Vec2> capsule;
    std::optional<Vec2> torus;
    std::optional<Vec2> plate;
    std::optional<Vec2> disc;
    std::optional<std::vector<Vec2>> lathe;
    std::optional<std::vector<Vec2>> extrude;
    std::optional<std::vector<Vec2>> slab;
    std::optional<std::vector<Vec4>> tube;

    int sides = 8;
    std::optional<int> rings;
    int detail = 0;
    int curve = 1;
    float arc = 360;
    float bevel = 0;
    float thickness = 0.1f;
    Vec2 taper{1};
    Vec2 lean;
    Vec3 rough;
};

} // namespace engine
