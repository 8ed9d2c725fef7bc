#pragma once

#include <memory>

#include "engine/navigation/NavMeshSettings.h"
#include "engine/scene/Node.h"

namespace engine {

class Crowd;
class WalkableSurface;

/// Where one can walk in a level; a scene has at most one. It is baked when it wakes, before anything else does, from
/// the scene's solid colliders as they were authored, those on inactive nodes included.
class NavMesh final : public Component {
public:
    NavMesh();
    ~NavMesh() override;

    void Describe(Fields& fields) override;

private:
    friend class Navigation;

    void OnWake() override;
    int ExecutionOrder() const override;

    NavMeshSettings settings;
    std::unique_ptr<WalkableSurface> surface;
    std::unique_ptr<Crowd> crowd;
};

} // namespace engine
