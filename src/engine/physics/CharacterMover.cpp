#include "engine/physics/CharacterMover.h"

#include "engine/physics/CapsuleProbe.h"

namespace engine {
namespace {

/// Longer moves are taken in parts, so that a slope never rises or falls by more than a step within one.
constexpr float LongestStride = 0.2f;
constexpr int MaxStrides = 500;
/// The ray that finds the face behind an edge starts this far in from the edge, and this far above it.
constexpr float EdgeInset = 0.03f;
constexpr float EdgeClearance = 0.1f;

} // namespace

REGISTER_COMPONENT(CharacterMover);

void CharacterMover::Describe(Fields& fields) {
    CapsuleCollider::Describe(fields);
    if (!fields.Has("center")) center = axis::Up * std::max(height / 2, radius);
    fields.Optional("stepHeight", stepHeight);
    fields.Optional("slopeLimit", slopeLimit);
    fields.Check(stepHeight > 0, "stepHeight must be above 0");
    fields.Check(slopeLimit >= 0 && slopeLimit < 90, "slopeLimit must be from 0 to below 90");
}

void CharacterMover::Move(Vec3 displacement) {
    Node& walker = GetNode();
    const Vec3 start = walker.Position() + walker.Rotation() * Shape().center;
    if (!IsFinite(start + displacement)) return;

    CapsuleProbe probe(*this);
    Vec3 at = probe.PushOut(start);
    const Vec3 level = Flattened(displacement);
    const int strides = std::min(CeilToInt(Length(level) / LongestStride), MaxStrides);
    for (int i = 0; i < strides; ++i) at = Stride(probe, at, level / static_cast<float>(strides));
    if (displacement.y != 0) at = probe.Advance(at, axis::Up * displacement.y);
    if (at != start) walker.SetPosition(walker.Position() + (at - start));
}

Vec3 CharacterMover::Stride(CapsuleProbe& probe, Vec3 from, Vec3 motion) const {
    const Vec3 raised = probe.Slide(probe.Advance(from, axis::Up * stepHeight), motion);
    const Vec3 drop = axis::Down * (raised.y - from.y + stepHeight + CapsuleProbe::Skin);
    const std::optional<CapsuleProbe::Blow> landing = probe.Cast(raised, drop);
    if (!landing) return {raised.x, from.y, raised.z};

    // Measured at the contact, or the capsule's round foot would work its way up onto any box.
    const float climb = landing->point.y - (from.y - probe.HalfHeight());
    if (climb <= stepHeight + CapsuleProbe::Skin && IsGround(*landing->volume, *landing))
        return raised + drop * landing->fraction;
    return probe.Slide(from, motion);
}

bool CharacterMover::IsGround(const Volume& volume, const Touch& touch) const {
    const float steepest = std::cos(slopeLimit * DegreesToRadians);
    if (touch.normal.y >= steepest) return true;
    // On the edge of a stair the contact is steep, though the tread is level.
    const Vec3 behind = touch.point - Normalized(Flattened(touch.normal)) * EdgeInset;
    const std::optional<Touch> face =
        volume.CastRay(behind + axis::Up * EdgeClearance, behind + axis::Down * EdgeClearance);
    return face && face->normal.y >= steepest;
}

} // namespace engine
