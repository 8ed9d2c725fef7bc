#pragma once

#include "game/Prelude.h"
#include "game/core/foundation/ImprovedBehaviour.h"

namespace game {

/// Bobs to a local height and back, stretching as it goes, for ever.
class ImageScaler final : public ImprovedBehaviour {
public:
    void Describe(Fields& fields) override;

private:
    void OnFirstFrame() override;

    float posYValue = 160;
    float scaleYValue = 1.1f;
    float scaleTime = 1;
};

} // namespace game
