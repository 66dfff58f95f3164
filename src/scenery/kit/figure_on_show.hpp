#pragma once
// Puts a panel figure's rig together while the figure shows, and lets it go when it hides.
#include <string>

#include "engine/core/ref.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class Object;
}

namespace knickets::kit {

class FigureOnShow : public engine::Component {
public:
    std::string id;
    float height = 0;  // interface units

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<engine::Object> stage_;
};

}  // namespace knickets::kit
