#pragma once
// Filling a simple polygon with triangles by cutting off its ears one at a time.
#include <cstdint>
#include <vector>

#include "engine/core/math.hpp"

namespace knickets::ear_clipping {

/// Indices into `outline`, three a triangle, each turning the same way as a counter-clockwise outline;
/// an outline wound the other way is walked backwards. Fewer than three points give none.
std::vector<uint32_t> Triangulate(const std::vector<engine::Vec2>& outline);

/// Twice the outline's area, positive when it runs counter-clockwise.
float SignedArea(const std::vector<engine::Vec2>& outline);

}  // namespace knickets::ear_clipping
