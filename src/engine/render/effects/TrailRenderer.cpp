/*
 * Records where its node has been and draws those marks as one ribbon. OnLateFrame drops the
 * expired marks and adds new ones while emitting; Draw derives width and colour from each mark's
 * age.
 */
#include "engine/render/effects/TrailRenderer.h"

#include "engine/render/effects/EffectPainter.h"

namespace engine {

REGISTER_COMPONENT(TrailRenderer);

void TrailRenderer::Describe(Fields& fields) {
    Effect::Describe(fields);
    fields.Optional("emitting", emitting);
    fields.Optional("time", time);
    fields.Optional("width", width);
    fields.Optional("look", look);
    fields.Optional("colorOverLife", colorOverLife);
    fields.Check(time > 0, "time must be above 0");
}

void TrailRenderer::SetEmitting(bool value) {
    // Only a change from off to on clears the marks; without this, the new streak would be joined
    // to the rest of the old one.
    if (value && !emitting) marks.clear();
    emitting = value;
}

void TrailRenderer::OnLateFrame() {
    constexpr float ShortestStep = 0.05f;

    // Stands before the `emitting` test so that a switched-off streak still runs out.
    std::erase_if(marks, [this](const Mark& mark) { return Time::Now() - mark.time > time; });
    if (!emitting) return;
    const Vec3 position = GetNode().Position();
    // Measured from the newest mark, so a node at rest adds none.
    if (marks.empty() || Distance(marks.back().position, position) >= ShortestStep) {
        marks.push_back({position, Time::Now()});
    }
}

std::optional<Bounds> TrailRenderer::WorldBounds() const {
    Extent extent;
    for (const Mark& mark : marks) extent.Add(mark.position, width);
    return extent.ToBounds();
}

void TrailRenderer::Draw(const View& view) {
    EffectPainter& painter = Global<EffectPainter>();
    std::vector<RibbonPoint>& ribbon = painter.NewRibbon();
    for (const Mark& mark : marks) {
        const float age = Clamp01(static_cast<float>(Time::Now() - mark.time) / time);
        Color tint = color * colorOverLife.Evaluate(age);
        // Halfway through its time a mark has half the width and 0.75 of its alpha.
        tint.a *= 1 - age * age;
        ribbon.push_back({mark.position, width * (1 - age), tint, age});
    }
    painter.AddRibbon(view, ribbon);
    painter.Paint(view, look, glow);
}

} // namespace engine
