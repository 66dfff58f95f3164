#pragma once
// Dragging the street camera sideways with a finger.
#include "engine/scene/component.hpp"

namespace knickets {

class CamScroll : public engine::Component {
public:
    void SetControl(bool control);
};

}  // namespace knickets
