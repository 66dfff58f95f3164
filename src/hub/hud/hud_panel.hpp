#pragma once
// The heads-up panel of the streets, the cafe and the town: the way to the map, the quests, the book
// and the gifts.
#include "framework/panels/panel.hpp"

namespace knickets {

class HUDPanel : public Panel {};

}  // namespace knickets
