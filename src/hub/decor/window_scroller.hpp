#pragma once
// Windows of a tall building share one picture; each floor shows a different band of it, chosen once
// by the window's height.
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/component.hpp"

namespace knickets {

class WindowScroller : public engine::Component {
public:
    std::vector<engine::Ref<engine::MeshRenderer>> windowRenderers;
    float maxUVScroll = 0.4f;
    float minHeight = 0, maxHeight = 1;  // world heights

    void Start() override;
};

}  // namespace knickets
