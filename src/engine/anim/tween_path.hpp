#pragma once
// Paths for tweens to follow at constant speed: points are looked up by the fraction of the length
// travelled, not by the curve's own parameter, which bunches up where control points are close.
#include <memory>
#include <vector>

#include "engine/core/math.hpp"

namespace engine {

class TweenPath {
public:
    /// Straight lines through the points.
    static std::shared_ptr<TweenPath> Lines(std::vector<Vec3> points);
    /// Cubic Bezier segments. Points come as: start, then for each segment the control point near its END,
    /// the control point near its START, and its end; so 4 points make one segment, 7 make two.
    static std::shared_ptr<TweenPath> Cubic(const std::vector<Vec3>& points);

    float Length() const { return table_.empty() ? 0.f : table_.back(); }
    /// The point at a fraction 0..1 of the length.
    Vec3 PointAt(float fraction) const;
    /// The unit direction of travel there (zero on a path of no length).
    Vec3 DirectionAt(float fraction) const;
    const std::vector<Vec3>& Samples() const { return samples_; }

private:
    void Measure();

    std::vector<Vec3> samples_;  // the path as fine straight pieces
    std::vector<float> table_;   // length travelled at each sample
};

}  // namespace engine
