#pragma once

#include "engine/base/Color.h"
#include "engine/render/Roster.h"
#include "engine/scene/Component.h"

namespace engine {

/// The sun, which shines along its node's forward axis. Only the first running one counts.
class Light final : public Component {
public:
    static Light* Sun();

    void Describe(Fields& fields) override;

    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }

    Color color = {1, 0.96f, 0.86f, 1};
    float intensity = 1;
    bool shadows = true;
    /// How far ahead of the camera shadows reach. The shorter, the crisper they are.
    float shadowDistance = 55;

private:
    friend class Roster<Light>;

    void OnEnabled() override { Roster<Light>::Join(*this); }

    Roster<Light>::Seat rosterSeat;
};

} // namespace engine
