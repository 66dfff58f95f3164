#pragma once
// A trophy as a card: the cup of the tier reached, the count towards the next, its gems, and the
// claim button once a tier is done.
namespace engine {
class Object;
}

namespace knickets {
class TrophyCell;
}

namespace knickets::scenery {

TrophyCell& BuildTrophyCell(engine::Object& parent);

}  // namespace knickets::scenery
