#pragma once
// A little "+1" that floats up from where a point was won and fades away.
#include "engine/core/ref.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class Text;
}

namespace knickets::glazelle {

class PointPopUp : public engine::Component {
public:
    float rise = 90;     // interface units over its life
    float lifeTime = 1;  // seconds, real time: it floats on over a pause
    float removeAfter = 1.1f;

    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::Text> words_;
    float age_ = 0;
};

}  // namespace knickets::glazelle
