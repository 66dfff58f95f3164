#pragma once
// Switches its own object off whenever it is switched off with its panel, so a part that was open
// when the panel hid is closed when the panel shows again.
#include "engine/scene/component.hpp"

namespace knickets {

class DisableOnClose : public engine::Component {
public:
    void OnDisable() override;
};

}  // namespace knickets
