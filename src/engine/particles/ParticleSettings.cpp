/*
 * Reads a particle stream's settings from content, refuses values that the particle code cannot
 * work with, and estimates how far a particle can get. Describe reads fields before it checks
 * them, since the checks look at the values just read. Other code leans on these checks instead of
 * testing again: Particle::Draw picks from colors without looking for an empty list, and
 * ParticleQuad divides by the life.
 */
#include "engine/particles/ParticleSettings.h"

namespace engine {

void Codec<Spread>::Read(const DataValue& value, Spread& out, const ReadContext&) {
    const auto ends = ReadContent<Vec2>(value);
    // Equal ends pass, and Spread::Draw then returns that number without using up a random one.
    if (ends.x > ends.y) value.Fail("expected [min, max] with the smaller number first");
    out = {ends.x, ends.y};
}

void Codec<Burst>::Read(const DataValue& value, Burst& out, const ReadContext&) {
    if (!value.IsList()) {
        out = {0, ReadContent<int>(value)};
    } else if (value.Items().size() == 2) {
        out = {ReadContent<float>(value.Items()[0]), ReadContent<int>(value.Items()[1])};
    } else {
        value.Fail("expected a count or [time, count]");
    }
    if (out.time < 0 || out.count < 0) value.Fail("a burst's time and count must not be negative");
}

void ParticleSettings::Describe(Fields& fields) {
    constexpr float ShortestDuration = 0.01f;
    constexpr float HighestRate = 1000;

    fields.Optional("looping", looping);
    fields.Optional("prewarm", prewarm);
    fields.Optional("delay", delay);
    fields.Optional("duration", duration);
    fields.Optional("rate", rate);
    fields.Optional("ratePerUnit", ratePerUnit);
    fields.Optional("bursts", bursts);
    fields.Optional("maxParticles", maxParticles);
    fields.Optional("life", life);
    fields.Check(duration >= ShortestDuration, "duration must be at least 0.01");
    fields.Check(delay >= 0, "delay must not be negative");
    fields.Check(std::min(rate, ratePerUnit) >= 0 && std::max(rate, ratePerUnit) <= HighestRate,
                 "rate and ratePerUnit must be from 0 to 1000");
    // The comparison is strict: with a duration of 1, a burst at 1 is refused.
    fields.Check(std::ranges::all_of(bursts, [this](const Burst& burst) { return burst.time < duration; }),
                 "every burst must come before the end of the duration");
    // A Spread read from content has its min at or below its max, so testing min is enough.
    fields.Check(life.min > 0 && maxParticles > 0, "life and maxParticles must be above 0");

    fields.Optional("space", space);
    fields.Optional("upright", upright);
    fields.Optional("shape", shape);
    fields.Optional("radius", radius);
    fields.Optional("box", box);

    fields.Optional("direction", direction);
    fields.Optional("cone", cone);
    fields.Optional("speed", speed);
    fields.Optional("outward", outward);
    fields.Optional("gravity", gravity);
    fields.Optional("drag", drag);
    fields.Optional("orbit", orbit);
    fields.Optional("sway", sway);
    // Particle and ParticleQuad use it as a unit vector, so it is brought to length 1 once, here.
    direction = Normalized(direction);
    fields.Check(direction != Vec3(0), "direction must not be zero");
    fields.Check(drag >= 0, "drag must not be negative");

    fields.Optional("look", look);
    fields.Optional("facing", facing);
    fields.Optional("nearer", nearer);
    fields.Optional("size", size);
    fields.Optional("aspect", aspect);
    fields.Optional("stretch", stretch);
    fields.Optional("sizeOverLife", sizeOverLife);
    fields.Optional("colors", colors);
    fields.Optional("colorOverLife", colorOverLife);
    fields.Optional("alphaOverLife", alphaOverLife);
    fields.Optional("angle", angle);
    fields.Optional("spin", spin);
    fields.Optional("tumble", tumble);
    fields.Check(!colors.empty(), "colors must not be empty");
}

float ParticleSettings::Reach() const {
    // A box is centred on the emitter, so its corners are furthest out, at half the diagonal.
    const float start = shape == EmitterShape::Box ? Length(box) / 2 : radius.Largest();
    const float launch = speed.Largest() + outward.Largest();
    // Under drag a unit of speed carries no further than 1 / drag: with a drag of 2 and a life of
    // 3 that is 0.5 instead of 3.
    const float coasting = drag > 0 ? std::min(life.max, 1 / drag) : life.max;
    // Gravity counts as if its final speed had held for the whole life, which without drag is
    // twice the real fall. A launch of 3, a gravity of 1 and a life of 2 give 10, where flight and
    // fall together come to 8.
    const float travel = (launch + std::abs(gravity) * life.max) * coasting;
    return start + travel + 2 * sway + nearer + size.Largest() * std::max(aspect, 1.0f) + stretch * launch;
}

} // namespace engine
