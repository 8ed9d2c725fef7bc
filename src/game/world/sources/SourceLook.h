#pragma once

#include "game/Prelude.h"
#include "game/world/sources/GameResourceSourceBehaviour.h"

namespace game {

/// Shows a source's health in its looks. Its `OnFrame` runs only while something moves.
class SourceLook : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void OnFirstFrame() override;
    virtual void OnHpChanged(int newHp) = 0;

    int StartHp() const { return gameResourceSourceBehaviour->StartHp(); }

    Ref<GameResourceSourceBehaviour> gameResourceSourceBehaviour;
};

} // namespace game
