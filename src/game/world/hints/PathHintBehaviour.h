#pragma once

#include "engine/navigation/NavPath.h"
#include "game/Prelude.h"
#include "game/world/hints/PointingArrow.h"
#include "game/world/hints/PointsPath.h"

namespace game {

class IGameFactory;

/// Lays a trail of arrows from the player to a target, round what is in the way, and keeps it up as the player walks.
class PathHintBehaviour final : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(IGameFactory& gameFactory) { _gameFactory = &gameFactory; }

    /// A target that cannot be reached gets a straight trail. Asked for early, the trail shows once the level is built.
    void ShowPath(Node& target);
    /// The arrows go one by one, from the player's end.
    void HidePath();

    /// Null while no trail is shown.
    Node* ShownTarget() const { return _showingPath ? _target.Get() : nullptr; }

private:
    void OnFrame() override;
    void LayTrail();
    /// False when there is no way all the way to the target.
    bool Replan();
    void FillCorners(std::span<const Vec3> corners);
    void FindArrowPoints(bool isInstant);
    Task<> HideOneByOne();

    // All three are measured along the path.
    float distanceFromTarget = 1;
    float distanceFromOrigin = 1;
    float distanceBetweenArrows = 1;
    Template arrowTemplate;

    bool _showingPath = false;
    NavPath _navMeshPath;
    Ref<Node> _origin;
    Ref<Node> _target;
    Vec3 _lastUpdatePosition;
    /// It runs from the target to the player, so that the arrows keep their places while the player's end moves.
    PointsPath _pointsPath;
    std::vector<Ref<PointingArrow>> _spawnedArrows;
    TaskHandle _hiding;
    IGameFactory* _gameFactory = nullptr;
};

} // namespace game
