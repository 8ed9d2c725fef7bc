#pragma once

#include "game/Prelude.h"
#include "game/core/level/LevelType.h"
#include "game/world/resources/GameResourceType.h"

namespace engine {
class NavAgent;
}

namespace game {

class AbsorbingGameResource;
class ApplicationStateMachine;
class CameraController;
class IGameFactory;
class IGamePoolService;
class PlayerTriggerZone;

// Small helpers for whoever builds levels. None of them is part of play.

/// Aims the level's camera at one of four points, each with its own point of view.
class CameraTest final : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(IGameFactory& gameFactory);

    void TestA();
    void TestB();
    void TestC();
    void TestD();

private:
    void OnWake() override;
    void OnLevelInitialized();

    Ref<Node> pointA;
    Ref<Node> pointB;
    Ref<Node> pointC;
    Ref<Node> pointD;
    IGameFactory* _gameFactory = nullptr;
    Ref<CameraController> _cameraController;
};

/// Keeps its node across level changes.
class DebugDontDestroy final : public Component {
public:
    void Describe(Fields&) override {}

private:
    void OnFirstFrame() override;
};

/// A zone that takes the player straight to a level.
class DebugSceneLoader final : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(ApplicationStateMachine& applicationStateMachine) {
        _applicationStateMachine = &applicationStateMachine;
    }

private:
    void OnFirstFrame() override;

    Ref<PlayerTriggerZone> triggerZone;
    LevelType levelType = LevelType::Test;
    ApplicationStateMachine* _applicationStateMachine = nullptr;
};

/// A marker ball, shown only when gizmos are switched on (the playtest tool's `gizmos on`).
class GizmoSphere final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Whether gizmos show, for the whole run.
    static bool AreShown();
    /// `allSelected` also shows those drawn only while picked, since nothing can be picked outside an editor.
    static void SetShown(bool shown, bool allSelected = false);

private:
    void OnLateFrame() override;
    void OnDisabled() override;

    bool onlyOnSelected = true;
    float radius = 0.25f;
    Color color = {0, 1, 0, 1};
    Ref<Node> ball;
};

/// Marks a box collider that nothing draws.
class InvisibleBoxCollider final : public Component {
public:
    void Describe(Fields&) override {}
};

/// Marks a sphere collider that nothing draws.
class InvisibleSphereCollider final : public Component {
public:
    void Describe(Fields&) override {}
};

/// Marks a node for trying out the save by hand.
class SaveLoadTest final : public Component {
public:
    void Describe(Fields&) override {}
};

/// Takes a flying resource item from the pool, and gives it back.
class TestGamePool final : public Component {
public:
    void Describe(Fields&) override {}
    void Construct(IGamePoolService& gamePoolService) { _gamePoolService = &gamePoolService; }

    AbsorbingGameResource& GetAbsorb(GameResourceType type);
    void DespawnAbsorb();

private:
    IGamePoolService* _gamePoolService = nullptr;
    Ref<AbsorbingGameResource> _absorbingGameResource;
};

/// Sends its walker to a point.
class TestComponent final : public Component {
public:
    void Describe(Fields&) override {}

    void MoveToPoint(Vec3 point);

private:
    void OnFirstFrame() override;

    Ref<NavAgent> _navMeshAgent;
};

} // namespace game
