#pragma once
// The builders of the economy's persistent panels, one file each; BuildEconomyPanels calls them in draw order.
namespace engine {
class Object;
}
namespace knickets {
class MyCollectionFilterPanel;
}

namespace knickets::scenery {

void BuildBlindBoxPanel(engine::Object& canvas);
void BuildBlindBoxOpenPanel(engine::Object& canvas);
/// The mini pack opening lives in the vending scene, over its machine.
void BuildMiniPackOpenPanel(engine::Object& canvas);
/// The book's filter pop-up, in the book's scene.
MyCollectionFilterPanel& BuildMyCollectionFilterPanel(engine::Object& canvas);
void BuildKnicketDetailsPanel(engine::Object& canvas);
void BuildGiftOpenPanel(engine::Object& canvas);
void BuildGemPanel(engine::Object& canvas);

}  // namespace knickets::scenery
