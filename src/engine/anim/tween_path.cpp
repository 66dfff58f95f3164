/*
 * Turns corner points or Bezier control points into a list of samples joined by straight pieces,
 * and finds places on it by distance travelled. Both factories fill the samples and then measure
 * them; lookups rely on that running total, so samples must not change without a new measure.
 * Directions come from two nearby point lookups.
 */
#include "engine/anim/tween_path.hpp"

#include <algorithm>

namespace engine {

namespace {
// Straight pieces per CubicBezierPoint segment: enough that the length is right to well under a percent.
constexpr int SAMPLES_PER_SEGMENT = 48;
// How far ahead the direction is measured, as a fraction of the length.
constexpr float DIRECTION_LOOKAHEAD = 1e-3f;

Vec3 CubicBezierPoint(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    const float u = 1 - t;
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}
}  // namespace

std::shared_ptr<TweenPath> TweenPath::Lines(std::vector<Vec3> points) {
    auto path = std::make_shared<TweenPath>();
    path->samples_ = std::move(points);
    path->Measure();
    return path;
}

std::shared_ptr<TweenPath> TweenPath::Cubic(const std::vector<Vec3>& points) {
    auto path = std::make_shared<TweenPath>();
    if (!points.empty()) path->samples_.push_back(points[0]);
    // Each segment's end is the next one's start, hence the step of 3. Points that do not complete
    // a segment are ignored: 6 points still make one.
    for (size_t i = 0; i + 3 < points.size(); i += 3) {
        const Vec3 start = points[i];
        const Vec3 nearEnd = points[i + 1];
        const Vec3 nearStart = points[i + 2];
        const Vec3 end = points[i + 3];
        for (int s = 1; s <= SAMPLES_PER_SEGMENT; ++s)
            path->samples_.push_back(CubicBezierPoint(start, nearStart, nearEnd, end, float(s) / SAMPLES_PER_SEGMENT));
        path->samples_.back() = end;
    }
    path->Measure();
    return path;
}

void TweenPath::Measure() {
    table_.assign(samples_.size(), 0.f);
    for (size_t i = 1; i < samples_.size(); ++i)
        table_[i] = table_[i - 1] + glm::distance(samples_[i - 1], samples_[i]);
}

Vec3 TweenPath::PointAt(float fraction) const {
    if (samples_.empty()) return Vec3{0};
    if (fraction <= 0 || Length() <= 0) return samples_.front();
    if (fraction >= 1) return samples_.back();
    const float travelled = fraction * Length();
    // With samples at x = 0, 3 and 4, the fraction 0.5 is 2 units along: the first entry beyond
    // that is index 1, and the point lies 2/3 into that piece. The table starts at 0 and the
    // distance is positive here, so the index is at least 1.
    const auto it = std::upper_bound(table_.begin(), table_.end(), travelled);
    const size_t i = static_cast<size_t>(it - table_.begin());
    if (i >= samples_.size()) return samples_.back();
    const float piece = table_[i] - table_[i - 1];
    const float t = piece > 0 ? (travelled - table_[i - 1]) / piece : 0.f;
    return samples_[i - 1] + (samples_[i] - samples_[i - 1]) * t;
}

Vec3 TweenPath::DirectionAt(float fraction) const {
    // Clamping makes the measure one-sided at the ends; across a corner it blends the two
    // directions.
    const float a = std::clamp(fraction - DIRECTION_LOOKAHEAD, 0.f, 1.f);
    const float b = std::clamp(fraction + DIRECTION_LOOKAHEAD, 0.f, 1.f);
    return Normalized(PointAt(b) - PointAt(a));
}

}  // namespace engine
