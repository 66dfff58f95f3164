#pragma once
// A quest as a card: what it asks, a bar of how far along it is, its gems, and the button that pays
// them once it is done (or takes the child to the game while it is not).
#include "engine/core/math.hpp"

namespace engine {
class Object;
}

namespace knickets {
class QuestCell;
}

namespace knickets::scenery {

/// A quest's card, and a trophy's beside it: wide enough for the play button of the longest language.
inline constexpr engine::Vec2 QUEST_CARD_SIZE{760, 176};

QuestCell& BuildQuestCell(engine::Object& parent);

}  // namespace knickets::scenery
