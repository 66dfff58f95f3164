#pragma once
// One figure up close: its picture, name, team and rarity.
#include "framework/panels/panel.hpp"

namespace knickets {

class KnicketDetailsPanel : public Panel {};

}  // namespace knickets
