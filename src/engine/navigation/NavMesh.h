#pragma once

#include <memory>

#include "engine/navigation/NavMeshSettings.h"
#include "engine/scene/Node.h"

namespace engine {

class Crowd;
class WalkableSurface;

/// Where one can walk in a level; a scene has at most one. It is ready when it wakes, before anything else does, baked
/// from the scene's solid colliders as they were authored, those on inactive nodes included. A scene built ahead of its
/// load has it baked on a worker meanwhile, from the same colliders.
class NavMesh final : public Component {
public:
    NavMesh();
    ~NavMesh() override;

    void Describe(Fields& fields) override;

private:
    friend class Navigation;

    void OnBuiltAhead(const Node& scene) override;
    void OnWake() override;
    int ExecutionOrder() const override;

    struct BakeAhead;

    NavMeshSettings settings;
    std::unique_ptr<BakeAhead> bakeAhead;
    std::unique_ptr<WalkableSurface> surface;
    std::unique_ptr<Crowd> crowd;
};

} // namespace engine
