/*
 * Unrolls a model's indexed mesh into a list of triangle corners, which serves as a hull or as a
 * surface. The list is read when the shape is first asked for and then kept, so a model or a
 * RigidBody that changes later has no effect on it.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

REGISTER_COMPONENT(MeshCollider);

void MeshCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Optional("model", model);
    fields.Optional("convex", convex);
    fields.Check(model || GetComponent<MeshRenderer>(), "needs a model, or a MeshRenderer on its node");
}

ColliderShape MeshCollider::ShapeAt(Vec3 scale) const {
    if (!triangles) triangles = ReadTriangles();
    // An empty model, such as a piece of a wall that holds no shape, is a point.
    if (triangles->corners.empty()) return {};
    // The corners stay unscaled and are only pointed to, so one list serves each scale and must
    // live as long as the shape is used.
    return {triangles->isHull ? ColliderShape::Kind::Hull : ColliderShape::Kind::Mesh, triangles->bounds.center * scale,
            triangles->bounds.extents * glm::abs(scale), triangles->corners, scale};
}

MeshCollider::Triangles MeshCollider::ReadTriangles() const {
    const Asset<Model>& source = model ? model : RequireComponent<MeshRenderer>().GetModel();
    if (!source) return {};
    const Mesh& mesh = source->GetMesh();
    Triangles read{{}, mesh.bounds, convex || GetComponent<RigidBody>()};
    // Shared vertices are repeated, one corner for each index: a quad of 4 vertices and 6 indices
    // gives 6 corners.
    read.corners.reserve(mesh.indices.size());
    for (const std::uint32_t index : mesh.indices)
        read.corners.push_back(mesh.vertices[index].position - mesh.bounds.center);
    return read;
}

} // namespace engine
