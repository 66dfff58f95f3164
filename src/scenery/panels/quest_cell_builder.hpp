#pragma once
// A quest as a card: what it asks, a bar of how far along it is, its gems, and the button that pays
// them once it is done (or takes the child to the game while it is not).
namespace engine {
class Object;
}

namespace knickets {
class QuestCell;
}

namespace knickets::scenery {

QuestCell& BuildQuestCell(engine::Object& parent);

}  // namespace knickets::scenery
