#pragma once
// The town's free-gift button, for the hub's heads-up display to place.
namespace engine {
class Object;
}

namespace knickets {
class GiftController;
}

namespace knickets::scenery {

/// A pulsing present button under `parent`, with the time left until the next gift beneath it.
GiftController& BuildGiftButton(engine::Object& parent);

}  // namespace knickets::scenery
