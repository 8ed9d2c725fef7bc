/*
 * Holds independent helpers for trying out a level by hand: camera moves, a level jump, marker
 * balls, a pooled item and a walking agent. Several get their services through Construct and their
 * scene references later, so calls that come too early are ignored where the reference is tested
 * first. The marker balls are the exception to this independence, as they all follow one global
 * setting.
 */
#include "game/core/developer/debug/DebugTools.h"

#include "engine/navigation/NavAgent.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/application/ApplicationStateMachine.h"
#include "game/core/level/IGameFactory.h"
#include "game/core/pools/IGamePoolService.h"
#include "game/player/camera/CameraController.h"
#include "game/world/zones/PlayerTriggerZone.h"

namespace game {

// ---- Camera

void CameraTest::Describe(Fields& fields) {
    fields.Required("pointA", pointA);
    fields.Required("pointB", pointB);
    fields.Required("pointC", pointC);
    fields.Required("pointD", pointD);
}

void CameraTest::Construct(IGameFactory& gameFactory) {
    _gameFactory = &gameFactory;
}

void CameraTest::OnWake() {
    // The controller is fetched only once the factory reports the level ready. Until then the
    // reference is empty and the four Test methods do nothing.
    _gameFactory->WhenInitialized(*this, &CameraTest::OnLevelInitialized);
}

void CameraTest::OnLevelInitialized() {
    _cameraController = _gameFactory->GameController().CameraController();
}

void CameraTest::TestA() {
    if (_cameraController) _cameraController->SetTarget(*pointA, PointOfView::LookOnTargetSlow, false);
}
void CameraTest::TestB() {
    if (_cameraController) _cameraController->SetTarget(*pointB, PointOfView::LookOnTarget, false);
}
void CameraTest::TestC() {
    if (_cameraController) _cameraController->SetTarget(*pointC, PointOfView::SlowToPlayerNotFar, false);
}
void CameraTest::TestD() {
    if (_cameraController) _cameraController->SetTarget(*pointD, PointOfView::SlowToPlayerDefault, false);
}

// ---- Survivor

void DebugDontDestroy::OnFirstFrame() {
    GetNode().SurviveSceneLoads();
}

// ---- Level jump

void DebugSceneLoader::Describe(Fields& fields) {
    fields.Required("triggerZone", triggerZone);
    fields.Required("levelType", levelType);
}

void DebugSceneLoader::OnFirstFrame() {
    // The level is read when the zone is entered, not when this subscription is made, because the
    // lambda captures the component.
    triggerZone->OnEnter.Subscribe(
        *this, [this] { _applicationStateMachine->Enter<GameState>(levelType, LoadingScreenType::Default); });
}

// ---- Gizmo

namespace {

// One copy, reached through Global, serves all spheres, so a single SetShown call takes effect on
// each at its next late frame.
struct Gizmos {
    bool shown = false;
    /// Nothing can be picked in the playtest tool: this counts every gizmo as picked.
    bool allSelected = false;
};

} // namespace

void GizmoSphere::Describe(Fields& fields) {
    fields.Optional("onlyOnSelected", onlyOnSelected);
    fields.Optional("radius", radius);
    fields.Optional("color", color);
}

bool GizmoSphere::AreShown() {
    return Global<Gizmos>().shown;
}

void GizmoSphere::SetShown(bool shown, bool allSelected) {
    // SetShown(false, true) stores false for both, so allSelected is never set while gizmos are
    // hidden.
    Global<Gizmos>() = {.shown = shown, .allSelected = shown && allSelected};
}

void GizmoSphere::OnLateFrame() {
    const Gizmos& gizmos = Global<Gizmos>();
    // With onlyOnSelected at its default of true, SetShown(true) leaves this sphere hidden and
    // SetShown(true, true) shows it.
    const bool visible = gizmos.shown && (!onlyOnSelected || gizmos.allSelected);
    // The ball is made the first time it has to be seen, so a sphere that is never shown adds no
    // node.
    if (visible && !ball) {
        ball = Node::Create("Gizmo", &GetNode());
        auto& renderer = ball->AddComponent<MeshRenderer>(Asset<Model>::Load(DataValue("GizmoBall")),
                                                          Asset<Material>::Load(DataValue("Unlit")));
        renderer.castShadows = false;
        renderer.receiveShadows = false;
        // The colour is applied only at creation, while the radius is set again each late frame.
        renderer.SetColor(color);
    }
    if (!ball) return;
    ball->SetActive(visible);
    ball->SetLocalScale(radius);
}

void GizmoSphere::OnDisabled() {
    // The ball is a node of its own, so it is switched off here. The next late frame turns it on
    // again if gizmos are still shown.
    if (ball) ball->SetActive(false);
}

// ---- Pool

AbsorbingGameResource& TestGamePool::GetAbsorb(GameResourceType type) {
    AbsorbingGameResource& item = _gamePoolService->GetAbsorbingGameResource(type);
    // Only the latest item is remembered, and that is the one DespawnAbsorb gives back.
    _absorbingGameResource = item;
    return item;
}

void TestGamePool::DespawnAbsorb() {
    // The reference is emptied before Despawn runs, so a second call finds nothing and cannot
    // return the same item twice.
    if (_absorbingGameResource) std::exchange(_absorbingGameResource, {})->Despawn();
}

// ---- Walker

void TestComponent::OnFirstFrame() {
    _navMeshAgent = GetNode().RequireComponent<NavAgent>();
}

void TestComponent::MoveToPoint(Vec3 point) {
    // The agent is found on the first frame; a call before that is ignored.
    if (_navMeshAgent) _navMeshAgent->SetDestination(point);
}

REGISTER_COMPONENT(CameraTest);
REGISTER_COMPONENT(DebugDontDestroy);
REGISTER_COMPONENT(DebugSceneLoader);
REGISTER_COMPONENT(GizmoSphere);
REGISTER_COMPONENT(InvisibleBoxCollider);
REGISTER_COMPONENT(InvisibleSphereCollider);
REGISTER_COMPONENT(SaveLoadTest);
REGISTER_COMPONENT(TestGamePool);
REGISTER_COMPONENT(TestComponent);

} // namespace game
