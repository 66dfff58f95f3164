#pragma once
// The town must always be within a child's reach: back keys and the buttons that close, go back or lead
// home, and nothing else.
#include <string>

namespace drive {

class Driver;

/// Taps and back keys until the town shows, for at most `seconds` of game time. False when it never
/// did; `where` then says what was on the screen.
bool WalkHome(Driver& driver, float seconds, std::string* where = nullptr);

}  // namespace drive
