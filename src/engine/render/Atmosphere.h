#pragma once

#include "engine/render/Material.h"
#include "engine/render/Roster.h"
#include "engine/scene/Component.h"

namespace engine {

enum class FogMode { Linear, Exponential };

/// Distance fades things into a colour.
struct Fog {
    bool enabled = false;
    Color color = {0.5f, 0.5f, 0.5f, 1};
    FogMode mode = FogMode::Linear;
    /// For the linear mode.
    float start = 0;
    float end = 200;
    /// For the exponential mode.
    float density = 0.01f;
    /// Things also sink into the fog from the first height down to the second, as an island's roots do into mist.
    std::optional<Vec2> heights;

    void Describe(Fields& fields);
};

/// The air of a scene: its sky, the colour of its shade, and its fog.
class Atmosphere final : public Component {
public:
    /// The first running one. A scene without any is given a plain one.
    static Atmosphere& Current();
    static Atmosphere* Find();

    void Describe(Fields& fields) override;

    /// A material with the `Sky` shader, or none.
    Asset<Material> sky;
    /// The light where the sun does not reach, on faces that look up and on those that look down.
    Color shadeColor = {0.66f, 0.69f, 0.89f, 1};
    Color bounceColor = {0.74f, 0.64f, 0.72f, 1};
    Fog fog;

private:
    friend class Roster<Atmosphere>;

    void OnEnabled() override { Roster<Atmosphere>::Join(*this); }

    Roster<Atmosphere>::Seat rosterSeat;
};

} // namespace engine
