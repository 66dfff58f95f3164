#pragma once
// The older paged message box, drawn in the kit's look: a card of words with back and next buttons, an
// ok button and a buy button for each thing it can sell. Nothing in the game opens it; it is switched on
// and off as a plain group.
namespace engine {
class Object;
}

namespace knickets {
class UI_Generic_Message;
}

namespace knickets::scenery {

UI_Generic_Message& BuildLegacyMessage(engine::Object& canvas);

}  // namespace knickets::scenery
