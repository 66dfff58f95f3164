#pragma once
// The panels of shop unlocks and levels, each built by its own file.
namespace engine {
class Object;
}

namespace knickets::scenery {

void BuildUnlockShopPanel(engine::Object& canvas);
void BuildLevelUpPanel(engine::Object& canvas);

}  // namespace knickets::scenery
