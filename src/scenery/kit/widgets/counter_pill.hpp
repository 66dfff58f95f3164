#pragma once
// A counter for the top bar: the picture and its number in a dark, see-through pill.
#include <string>

namespace engine {
class Object;
}

namespace knickets::kit {

class CoinCounter;

/// A pill under `parent` (a row, usually) holding the interface picture `icon` ("coin", "gem", "key").
CoinCounter& Counter(engine::Object& parent, const std::string& icon, int value);

}  // namespace knickets::kit
