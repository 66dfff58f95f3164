#pragma once
// The look of the candy shop around the play: striped wall, shelves of jars, the awning and the counter.
namespace engine {
class Object;
}

namespace knickets::candy_shop {

void BuildShopSet(engine::Object& set);
/// The round overlay: the big request during the countdown, then the bubble that keeps asking.
void BuildCandyShopOverlay(engine::Object& canvas);

}  // namespace knickets::candy_shop
