#pragma once
// Opening a blind box: the bag shakes, bursts, and the figures inside are revealed one by one.
#include "framework/panels/panel.hpp"

namespace knickets {

class BlindBoxOpenPanel : public Panel {};

}  // namespace knickets
