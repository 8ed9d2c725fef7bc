/*
 * Turns a distance into a point by walking cached segment lengths from the start of the line.
 * Sampling relies on those lengths matching the points, so CalculateDistances has to follow every
 * change to them, as ClearPath does itself.
 */
#include "game/world/hints/PointsPath.h"

namespace game {

namespace {
/// A shorter segment has no direction.
constexpr float MinSegmentLength = 0.00001f;
} // namespace

PointsPath::PointsPath() {
    _points.reserve(NavPath::MaxCorners);
    _distances.reserve(NavPath::MaxCorners);
}

void PointsPath::ClearPath() {
    _points.clear();
    CalculateDistances();
}

void PointsPath::CalculateDistances() {
    _distances.clear();
    _totalDistance = 0;
    for (std::size_t i = 1; i < _points.size(); ++i) {
        _totalDistance += _distances.emplace_back(Distance(_points[i - 1], _points[i]));
    }
}

PointsPath::Sample PointsPath::SamplePointByDistance(float distance) const {
    float passed = 0;
    for (std::size_t i = 0; i < _distances.size(); ++i) {
        const float length = _distances[i];
        if (passed + length >= distance) {
            // Dividing by a length this close to zero would give a meaningless direction.
            if (length < MinSegmentLength) return {_points[i], Vec3(0), true};
            const Vec3 direction = (_points[i + 1] - _points[i]) / length;
            // With segments of 3 and 4, distance 5 leaves 2 of the second: share 0.5.
            return {Lerp(_points[i], _points[i + 1], (distance - passed) / length), direction, true};
        }
        passed += length;
    }
    if (_points.empty()) return {Vec3(0), axis::Up, false};
    return {distance < 0 ? _points.front() : _points.back(), axis::Up, false};
}

} // namespace game
