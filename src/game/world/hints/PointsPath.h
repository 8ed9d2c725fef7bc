#pragma once

#include "engine/navigation/NavPath.h"
#include "game/Prelude.h"

namespace game {

/// A line through points, which can be sampled by the distance along it.
class PointsPath {
public:
    struct Sample {
        Vec3 position;
        /// Toward the later points.
        Vec3 direction;
        /// False beyond the line, where the position is its end and the direction is up.
        bool isOnPath = false;
    };

    PointsPath();

    void ClearPath();
    void AddPoint(Vec3 point) { _points.push_back(point); }
    /// Call it after the last point has been added.
    void CalculateDistances();

    float TotalDistance() const { return _totalDistance; }
    Sample SamplePointByDistance(float distance) const;

private:
    std::vector<Vec3> _points;
    /// From each point to the next.
    std::vector<float> _distances;
    float _totalDistance = 0;
};

} // namespace game
