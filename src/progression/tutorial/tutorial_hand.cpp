/*
 * Plays one tap as a timed routine: the hand is shown, presses, releases and then hides. The
 * sparkle comes on a short delay after the press and goes off at the release.
 */
#include "progression/tutorial/tutorial_hand.hpp"

namespace knickets {

void TutorialHand::Wake() {
    PointerHand::Wake();
    HideParticles();
}

void TutorialHand::Start() {
    HideParticles();  // again: the sparkle is often given after the hand is made
}

void TutorialHand::ClickFinger(engine::Vec3 startPosition) {
    Demonstrate(Click(this, startPosition));
}

void TutorialHand::PressDown() {
    PointerHand::PressDown();
    // Not one of the demonstrations: a hide does not stop it.
    StartRoutine(ParticlesAfter(this, PARTICLE_DELAY));
}

void TutorialHand::Release() {
    PointerHand::Release();
    HideParticles();
}

void TutorialHand::ShowParticles(float delay) {
    StartRoutine(ParticlesAfter(this, delay));
}

void TutorialHand::HideParticles() {
    if (particles) particles->SetActive(false);
}

engine::Routine TutorialHand::Click(engine::Ref<TutorialHand> hand, engine::Vec3 start) {
    hand->Show(start);
    co_await engine::wait::Seconds{MOVE_DURATION};
    hand->PressDown();
    // Holds the finger down between press and release; the two MOVE_DURATION waits around it leave
    // the hand time to arrive and to lift.
    co_await engine::wait::Seconds{UNCLICK_DURATION};
    hand->Release();
    co_await engine::wait::Seconds{MOVE_DURATION};
    hand->HideThenComplete();
}

engine::Routine TutorialHand::ParticlesAfter(engine::Ref<TutorialHand> hand, float delay) {
    co_await engine::wait::Seconds{delay};
    // Looked at only after the wait, so a sparkle set during the delay still counts.
    if (hand->particles) hand->particles->SetActive(true);
}

}  // namespace knickets
