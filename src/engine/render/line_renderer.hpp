#pragma once
// A ribbon through points that always turns its face to the camera.
#include <vector>

#include "engine/render/drawable.hpp"
#include "engine/render/texture.hpp"

namespace engine {

class LineRenderer : public Drawable {
public:
    std::vector<Vec3> positions;
    bool useWorldSpace = true;  // else the points are local to this object
    bool loop = false;
    float startWidth = 0.1f, endWidth = 0.1f;
    Color startColor{1, 1, 1, 1}, endColor{1, 1, 1, 1};
    std::shared_ptr<Texture> texture;

    void Draw(const DrawView& view) override;
};

}  // namespace engine
