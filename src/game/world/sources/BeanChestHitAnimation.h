#pragma once

#include "game/Prelude.h"
#include "game/core/animation/TransformScaleState.h"
#include "game/world/sources/SourceLook.h"

namespace game {

/// Loses a bean with every hit, and shuts its lid when it is empty.
class BeanChestHitAnimation final : public SourceLook {
public:
    void Describe(Fields& fields) override;

    int BeanCount() const { return static_cast<int>(_beans.size()); }

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnHpChanged(int newHp) override;
    void SwingLid(TransformScaleState& state);

    std::vector<Ref<Node>> _beans;
    TransformScaleState _openChestState;
    TransformScaleState _closeChestState;
    TransformScaleState* _currentState = nullptr;
};

} // namespace game
