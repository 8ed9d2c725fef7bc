#pragma once

#include "engine/render/MeshRenderer.h"
#include "game/Prelude.h"
#include "game/world/tiles/animation/FragmentBehaviour.h"

namespace game {

/// A tile item that flies together from its fragments, and then swaps them for its whole mesh.
class FracturedTileItemBehaviour final : public TilePiece {
public:
    void Describe(Fields& fields) override;

    void Initialize();

    /// Whether a few of its fragments float while the tile is ready to open.
    bool IsPreOpen() const { return isPreOpen; }
    void SetPreOpen() { isPreOpen = true; }
    void ShowPreOpen();

    Task<> ShowAnimated();
    void ShowInstantly() { Present(true, true); }
    void HideInstantly() { Present(false, false); }
    float GetShowAnimationTime() const { return static_cast<float>(_fragmentBehaviours.size()) * DelayStep; }

private:
    /// Also hides the fragments.
    void Present(bool isActive, bool isWhole);
    void SetActive(bool value);

    bool isPreOpen = false;
    /// The whole mesh. The fragments are its node's children.
    Ref<MeshRenderer> fractureContainerRender;
    std::vector<Ref<FragmentBehaviour>> _fragmentBehaviours;
};

} // namespace game
