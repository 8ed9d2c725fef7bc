#pragma once

#include "game/Prelude.h"

namespace game {

/// A banner of the hall, whose decal is the crest.
class FacultyBanner final : public Component {
public:
    void Describe(Fields& fields) override;

    void SetActiveDecal(bool value);

private:
    void OnFirstFrame() override { SetActiveDecal(_showsDecal); }

    Ref<Node> _decal;
    /// The hall may decide before this banner's first frame.
    bool _showsDecal = true;
};

} // namespace game
