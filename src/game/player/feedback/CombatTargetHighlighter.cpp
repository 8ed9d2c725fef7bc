/*
 * Places the mark on the ground below the target. GroundPosition finds the spot, OnAppearing jumps
 * there when the hidden mark shows, and OnFrame then slides it along at _moveSpeed while
 * CombatSprite does the fading.
 */
#include "game/player/feedback/CombatTargetHighlighter.h"

#include "engine/physics/Physics.h"

namespace game {

namespace {
constexpr float GroundSearchDepth = 100;
}

void CombatTargetHighlighter::Describe(Fields& fields) {
    fields.Optional("_showOnResources", _showOnResources);
    fields.Optional("_moveSpeed", _moveSpeed);
    fields.Optional("_fadeInAnimationTime", _fadeInTime);
    fields.Optional("_fadeOutAnimationTime", _fadeOutTime);
    fields.Optional("_offsetFromGround", _offsetFromGround);
    fields.Optional("_groundLayer", _groundLayer);
    CombatSprite::Describe(fields);
}

void CombatTargetHighlighter::OnFirstFrame() {
    // It comes with the player's template, but must not walk along with them.
    GetNode().SetParent(nullptr);
    CombatSprite::OnFirstFrame();
}

void CombatTargetHighlighter::OnFrame() {
    // Without a target the mark stays where it is and fades out there.
    if (Target())
        GetNode().SetPosition(MoveTowards(GetNode().Position(), GroundPosition(), _moveSpeed * Time::Delta()));
    CombatSprite::OnFrame();
}

void CombatTargetHighlighter::OnAppearing() {
    // Without this jump the mark would slide in from its last place.
    GetNode().SetPosition(GroundPosition());
}

// Needs a target. If the ray meets no ground within the depth, the target node's own position
// serves. With ground at height 2, the default offset puts the mark at 2.4.
Vec3 CombatTargetHighlighter::GroundPosition() const {
    const auto ground = Physics::CastRay(Target()->Position(), axis::Down, GroundSearchDepth, _groundLayer);
    return (ground ? ground->point : Target()->GetNode().Position()) + _offsetFromGround;
}

REGISTER_COMPONENT(CombatTargetHighlighter);

} // namespace game
