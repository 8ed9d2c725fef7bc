#pragma once

#include "game/Prelude.h"
#include "game/story/cinematics/Cinematic.h"
#include "game/world/hints/PathHintBehaviour.h"

namespace game {

/// Shows the trail to a target once a cinematic is over.
class HubPathHint final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnFirstFrame() override;

    Ref<PathHintBehaviour> pathHintBehaviour;
    Ref<Node> target;
    Ref<Cinematic> cinematicController;
};

} // namespace game
