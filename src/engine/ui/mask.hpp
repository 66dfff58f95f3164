#pragma once
// Clips what is drawn below it to the shape of its own graphic; pointer hits outside its rectangle
// do not reach the elements it clips.
#include "engine/scene/component.hpp"

namespace engine {

class Mask : public Component {
public:
    bool showMaskGraphic = true;  // false: the graphic only shapes the clip and is not drawn
};

}  // namespace engine
