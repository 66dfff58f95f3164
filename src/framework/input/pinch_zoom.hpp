#pragma once
// Two fingers zoom a map camera in and out; every frame the view is kept inside the map's corners.
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/rect.hpp"

namespace engine {
class Camera;
}

namespace knickets {

class PinchZoom : public engine::Component {
public:
    static constexpr float MAP_INSET = 1;  // world units kept clear at each edge
    static constexpr float MIN_ORTHO_SIZE = 11;
    static constexpr float MIN_FIELD_OF_VIEW = 0.1f;
    static constexpr float MAX_FIELD_OF_VIEW = 179.9f;

    float perspectiveZoomSpeed = 0.5f;
    float orthoZoomSpeed = 0.5f;
    engine::Ref<engine::Object> topLeft, bottomLeft, topRight;
    engine::Ref<engine::Camera> camera;
    engine::Rect mapBounds{};
    float maxZoom = 0;

    void Start() override;
    void Update() override;
};

}  // namespace knickets
