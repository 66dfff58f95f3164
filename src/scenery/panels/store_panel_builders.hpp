#pragma once
// The panels of shop unlocks, levels and collector coins, each built by its own file.
namespace engine {
class Object;
}

namespace knickets::scenery {

void BuildUnlockShopPanel(engine::Object& canvas);
void BuildLevelUpPanel(engine::Object& canvas);
void BuildCollectorsCoinPanel(engine::Object& canvas);
void BuildPlayerLevelPanel(engine::Object& canvas);

}  // namespace knickets::scenery
