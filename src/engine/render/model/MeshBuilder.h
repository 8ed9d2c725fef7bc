#pragma once

#include "engine/render/model/Shape.h"

namespace engine {

/// Turns a model's shapes into triangles, the same ones every time.
class MeshBuilder {
public:
    explicit MeshBuilder(const std::vector<std::string>& bones) : bones(bones) {}

    Mesh Build(const Shape& root) const;

private:
    /// What a shape hands down to its parts.
    struct Style {
        Color color;
        float glow = 0;
        float facets = 0;
        bool smooth = false;
        bool open = false;
        bool dye = false;
        std::uint8_t bone = 0;
    };

    /// All copies of the shape, in the space of the group around it.
    Mesh BuildCopies(const Shape& shape, Style style, int seed) const;
    /// One copy, about its own origin.
    Mesh BuildBody(const Shape& shape, const Style& style, RandomGenerator& random) const;
    static Mesh Triangulate(Polyhedron solid, const Style& style, RandomGenerator& random);
    void AddMirrorImage(Mesh& mesh, Vec3 flip, std::uint8_t groupBone) const;
    std::uint8_t BoneNumber(const std::string& name) const;

    const std::vector<std::string>& bones;
};

} // namespace engine
