#pragma once
// A soft shadow that stays under its owner once it has been cut loose from it: it follows the owner's
// place, shows only while the owner does, and goes when the owner goes.
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"

namespace engine {
class Drawable;
}

namespace knickets {

class FollowShadowProjector : public engine::Component {
public:
    /// Graphics that draw projected shadows wrongly; on them the shadow removes itself.
    static constexpr const char* NO_SHADOW_VENDOR = "NVIDIA Corporation";

    engine::Ref<engine::Object> followObject;
    engine::Vec3 offset{0};
    engine::Ref<engine::Drawable> projector;  // the blob drawn on the ground

    void Start() override;
    void Update() override;
    void RemoveShadowProjector();
};

}  // namespace knickets
