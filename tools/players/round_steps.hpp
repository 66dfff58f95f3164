#pragma once
// Steps every game's player shares: through the first-play how-to to the start of play, and from the
// end of play to the end-of-round panel.
#include "engine/core/math.hpp"
#include "game_player.hpp"

namespace drive {

class Driver;

/// Taps through the how-to's pages until the round is running. False when it never starts.
bool ThroughHowTo(Driver& driver, float seconds = 40);
/// Waits for the end-of-round panel (or a while after play stops) and reads the round's score and coins.
RoundResult UntilRoundEnds(Driver& driver, float seconds = 15);
/// Taps open the presents a round's end brings (a collector coin, a figure) until none shows.
void TakeRoundPresents(Driver& driver);
/// Whether the scene's round is running now.
bool RoundRunning();
/// A world point as a screenshot pixel (from the top left), through the main camera.
bool OnScreen(engine::Vec3 world, int& x, int& y);

}  // namespace drive
