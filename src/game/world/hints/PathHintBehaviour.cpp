/*
 * Lays a trail of arrows between the player and a target and keeps it up to date as the player
 * moves. ShowPath waits for the game factory, LayTrail places the first trail, and OnFrame replans
 * it after each movement. The path is stored from the target back to the player, so arrow 0 is the
 * one nearest the target. Arrows are kept and reused, and hiding starts at the player's end.
 */
#include "game/world/hints/PathHintBehaviour.h"

#include <ranges>

#include "engine/navigation/Navigation.h"
#include "game/core/level/IGameFactory.h"
#include "game/player/PlayerBehaviour.h"

namespace game {

namespace {
// Compared with a squared distance, so it stands for a move of 0.00001 units.
constexpr float MinMoveSquared = 1e-10f;
constexpr float HideInterval = 0.05f;
constexpr std::size_t ExpectedArrows = 128;
} // namespace

void PathHintBehaviour::Describe(Fields& fields) {
    fields.Optional("distanceFromTarget", distanceFromTarget);
    fields.Optional("distanceFromOrigin", distanceFromOrigin);
    fields.Optional("distanceBetweenArrows", distanceBetweenArrows);
    fields.Required("arrowTemplate", arrowTemplate);
    fields.Check(distanceBetweenArrows > 0, "distanceBetweenArrows must be above 0");
    _spawnedArrows.reserve(ExpectedArrows);
}

void PathHintBehaviour::ShowPath(Node& target) {
    // A hiding task still under way would go on to remove the arrows of the new trail.
    _hiding.Stop();
    _target = target;
    _showingPath = true;
    _gameFactory->WhenInitialized(*this, &PathHintBehaviour::LayTrail);
}

void PathHintBehaviour::HidePath() {
    _showingPath = false;
    // A second call while the arrows are vanishing lets the running task finish.
    if (!_hiding.IsRunning()) _hiding = StartTask(HideOneByOne());
}

void PathHintBehaviour::OnFrame() {
    // The origin is unset until LayTrail has run, which may be some frames after ShowPath.
    if (!_showingPath || !_origin) return;
    if (!_target) {
        // The target can be destroyed while the trail is shown.
        HidePath();
    } else if (DistanceSquared(_origin->Position(), _lastUpdatePosition) >= MinMoveSquared && Replan()) {
        FindArrowPoints(false);
    }
}

void PathHintBehaviour::LayTrail() {
    // The request may have been withdrawn, or the target lost, during the wait for the factory.
    if (!ShownTarget()) return;
    _origin = _gameFactory->GameController().PlayerBehaviour().GetNode();
    // With no complete route the first trail is a straight line. Later failures in OnFrame leave
    // the previous trail in place instead.
    if (!Replan()) FillCorners(std::array{_origin->Position(), _target->Position()});
    FindArrowPoints(true);
}

bool PathHintBehaviour::Replan() {
    // Stored before planning, so a failed search is not repeated each frame but waits until the
    // player moves again.
    _lastUpdatePosition = _origin->Position();
    if (!Navigation::FindPath(_lastUpdatePosition, _target->Position(), _navMeshPath)) return false;
    // A partial path ends short of the target and would lead the player to the wrong place.
    if (!_navMeshPath.IsComplete()) return false;
    FillCorners(_navMeshPath.Corners());
    return true;
}

void PathHintBehaviour::FillCorners(std::span<const Vec3> corners) {
    _pointsPath.ClearPath();
    // The order is reversed so that distances count from the target. Arrows far from the player
    // then keep their places while the near end of the trail shortens.
    for (const Vec3& corner : std::views::reverse(corners)) _pointsPath.AddPoint(corner);
    _pointsPath.CalculateDistances();
}

// With a path of 10, margins of 1 at the target and 2 at the origin, and a spacing of 3, the limit
// is 8 and arrows stand at 1, 4 and 7. A path too short for both margins gets none, and existing
// arrows are hidden.
void PathHintBehaviour::FindArrowPoints(bool isInstant) {
    const float limit = _pointsPath.TotalDistance() - distanceFromOrigin;
    std::size_t count = 0;
    for (float distance = distanceFromTarget; distance < limit; distance += distanceBetweenArrows) {
        const PointsPath::Sample sample = _pointsPath.SamplePointByDistance(distance);
        // The stored path runs away from the target, so the direction is negated to make the arrow
        // point towards it.
        const Quat rotation = LookRotation(-sample.direction);
        if (count == _spawnedArrows.size())
            _spawnedArrows.emplace_back(
                arrowTemplate.Instantiate<PointingArrow>(sample.position, rotation, &GetNode()));

        PointingArrow& arrow = *_spawnedArrows[count++];
        arrow.ShowFrom(*_origin, *_target);
        arrow.MoveTo(sample.position, rotation, isInstant);
    }
    // Arrows beyond the count are left over from a longer trail. They are hidden but stay in the
    // list for reuse.
    for (std::size_t i = _spawnedArrows.size(); i > count; --i) _spawnedArrows[i - 1]->Hide(*_origin, false);
}

Task<> PathHintBehaviour::HideOneByOne() {
    for (std::size_t i = _spawnedArrows.size(); i > 0; --i) {
        PointingArrow& arrow = *_spawnedArrows[i - 1];
        // An inactive arrow is passed over without the delay, so the wait is spent on visible ones
        // alone.
        if (!arrow.IsActive()) continue;
        arrow.Hide(*_origin, true);
        co_await Delay(HideInterval);
    }
}

REGISTER_COMPONENT(PathHintBehaviour);

} // namespace game
