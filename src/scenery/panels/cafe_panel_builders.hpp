#pragma once
// The cafe's panels, which live under the master canvas with the HUD: the customisation mode's
// picker, the furniture store, and the reveal of furniture given as a present.

namespace engine {
class Object;
}

namespace knickets::scenery {

void BuildCafeCustomisationPanel(engine::Object& canvas);
void BuildCafeItemStorePanel(engine::Object& canvas);
void BuildFurnitureGiftPanel(engine::Object& canvas);
/// All three, and the furniture catalogue's keeper.
void BuildCafePanels(engine::Object& canvas);

}  // namespace knickets::scenery
