#pragma once
// Gives a shared material the colour of its "_Transition" setting: 0, 1 and 2 are the street's three
// looks, and values between mix their neighbours. Tween the setting and everything drawn with the
// material changes together; with a camera, its sky follows too.
#include <array>
#include <memory>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/render/material.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class Camera;
}

namespace knickets {

class LookBlend : public engine::Component {
public:
    static constexpr const char* TRANSITION = "_Transition";
    static constexpr int LOOKS = 3;

    struct Blend {
        std::shared_ptr<engine::Material> material;
        std::array<engine::Color, LOOKS> looks;
    };
    std::vector<Blend> blends;
    engine::Ref<engine::Camera> sky;  // takes the colour of `skyBlend`
    int skyBlend = -1;

    /// The colour of a look position between 0 and 2.
    static engine::Color Mix(const std::array<engine::Color, LOOKS>& looks, float t);

    void LateUpdate() override;
};

}  // namespace knickets
