#pragma once

#include "game/Prelude.h"

namespace game {

/// A banner of the hall, whose decal is the crest.
class FacultyBanner final : public Component {
public:
    void Describe(Fields& fields) override;

    void SetActiveDecal(bool value) const { _decal->SetActive(value); }

private:
    void OnFirstFrame() override { SetActiveDecal(true); }

    Ref<Node> _decal;
};

} // namespace game
