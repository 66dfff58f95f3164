#pragma once
// The cafe's fixed parts: floor, walls and windows; the till and the book cabinet that open other
// screens; the trophy shelf; the VIP corner.

namespace engine {
class Object;
}

namespace knickets {
class CafeController;
}

namespace knickets::scenery {

void BuildRoom(engine::Object& room);
void CafeCounters(engine::Object& room, CafeController& cafe);
void TrophyShelf(engine::Object& room, CafeController& cafe);
void VipCorner(engine::Object& room, CafeController& cafe);

}  // namespace knickets::scenery
