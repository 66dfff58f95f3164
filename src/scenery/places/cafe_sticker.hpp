#pragma once
// Keeps a flat figure or doll facing the cafe's camera while the rules turn its object in 3D, mirrors
// it the way it walks, and plays its walk on the figure's rig.
#include "engine/core/ref.hpp"
#include "engine/nav/nav_agent.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"
#include "hub/streets/hub_knicket.hpp"

namespace knickets::scenery {

class CafeSticker : public engine::Component {
public:
    static constexpr float WALKING_SPEED = 0.2f;  // cafe units per second; slower is standing

    engine::Ref<engine::Object> figure;
    engine::Ref<engine::NavAgent> agent;  // a doll's
    engine::Ref<HubKnicket> walker;       // a figure's

    void LateUpdate() override;

private:
    bool wasDancing_ = false;
};

}  // namespace knickets::scenery
