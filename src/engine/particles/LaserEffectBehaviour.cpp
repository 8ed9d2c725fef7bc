/*
 * Stretches a beam from its node to the first thing a ray hits, or to maxLength when it hits
 * nothing. In OnLateFrame, Cast moves the line's two ends and the hit node, and the length it
 * returns sets how often the line's textures repeat. EnablePrepare and DisablePrepare switch that
 * work through _updateSaver. All three call FindParts first, since whichever runs first finds the
 * parts missing.
 */
#include "engine/particles/LaserEffectBehaviour.h"

#include "engine/physics/Physics.h"

namespace engine {
namespace {

constexpr std::string_view MainTex = "_MainTex";
constexpr std::string_view Noise = "_Noise";

// Effects already playing are passed over, because Cast calls this in every frame with a hit and
// Play would restart one that does not loop. The list already holds the effects of the nodes
// below, so the call need not go down to them.
void PlayIdle(std::span<const Ref<ParticleEffect>> effects) {
    for (const Ref<ParticleEffect>& effect : effects) {
        if (effect && !effect->IsPlaying()) effect->Play(Children::Excluded);
    }
}

void StopAll(std::span<const Ref<ParticleEffect>> effects) {
    for (const Ref<ParticleEffect>& effect : effects) {
        if (effect) effect->Stop(Children::Excluded);
    }
}

} // namespace

REGISTER_COMPONENT(LaserEffectBehaviour);

void LaserEffectBehaviour::Describe(Fields& fields) {
    fields.Required("hitEffect", hitEffect);
    fields.Optional("hitOffset", hitOffset);
    fields.Optional("useLaserRotation", useLaserRotation);
    fields.Optional("maxLength", maxLength);
    fields.Optional("mainTextureLength", mainTextureLength);
    fields.Optional("noiseTextureLength", noiseTextureLength);
    fields.Optional("layers", layers);
}

void LaserEffectBehaviour::EnablePrepare() {
    FindParts();
    lineRenderer->SetEnabled(true);
    _updateSaver = false;
    PlayIdle(_effectsParticleSystems);
}

void LaserEffectBehaviour::DisablePrepare() {
    FindParts();
    lineRenderer->SetEnabled(false);
    _updateSaver = true;
    StopAll(_effectsParticleSystems);
}

void LaserEffectBehaviour::OnLateFrame() {
    if (_updateSaver) return;
    FindParts();
    const float length = Cast();
    // A length of 10 with a mainTextureLength of 0.5 repeats the pattern 5 times, so it keeps its
    // scale as the beam grows.
    lineRenderer->OwnMaterial().SetTextureScale(MainTex, {mainTextureLength * length, 1});
    lineRenderer->OwnMaterial().SetTextureScale(Noise, {noiseTextureLength * length, 1});
    // Happens once at most: a line that is switched off again from elsewhere stays off until
    // EnablePrepare.
    if (!lineRenderer->IsEnabled() && !std::exchange(_laserSaver, true)) lineRenderer->SetEnabled(true);
}

void LaserEffectBehaviour::FindParts() {
    if (lineRenderer) return;
    lineRenderer = RequireComponent<LineRenderer>();
    _effectsParticleSystems = GetNode().GetComponentsInChildren<ParticleEffect>(Search::IncludeInactive);
    _hitsParticleSystems = hitEffect->GetComponentsInChildren<ParticleEffect>(Search::IncludeInactive);
}

float LaserEffectBehaviour::Cast() {
    const Vec3 start = GetNode().Position();
    const auto hit = Physics::CastRay(start, GetNode().Forward(), maxLength, layers);
    const Vec3 end = hit ? hit->point : start + GetNode().Forward() * maxLength;
    lineRenderer->SetPoint(0, start);
    lineRenderer->SetPoint(1, end);

    if (hit) {
        hitEffect->SetPosition(end + hit->normal * hitOffset);
        hitEffect->SetRotation(useLaserRotation ? GetNode().Rotation() : LookRotation(hit->normal));
        PlayIdle(_effectsParticleSystems);
    } else {
        hitEffect->SetPosition(end);
        StopAll(_hitsParticleSystems);
    }
    return Distance(start, end);
}

} // namespace engine
