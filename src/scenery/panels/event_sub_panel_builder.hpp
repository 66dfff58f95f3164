#pragma once
// The quest panel's event tab: the festival's path with its prize stops and walker, today's event quest,
// the buy-out offer near the end, and the "coming soon" card while no festival runs.
#include "engine/core/math.hpp"

namespace engine {
class Object;
}

namespace knickets {
class EventSubPanel;
}

namespace knickets::scenery {

/// The tab's page: `page` is the page object, `size` the room it has, in interface units.
EventSubPanel& BuildEventSubPanel(engine::Object& page, engine::Vec2 size);

}  // namespace knickets::scenery
