#pragma once
// A save as a child who has played for weeks leaves it: every street and shop open, many figures,
// furniture in the cafe, a high level, currencies to spend and quests half done.
namespace drive {

class Driver;

/// Plays the started game's first rounds through the driver and grants the rest through the game's own
/// services, then saves. The game is left in the town.
void MakeAdvancedSave(Driver& driver);

}  // namespace drive
