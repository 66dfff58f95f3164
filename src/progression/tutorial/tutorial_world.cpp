/*
 * Keeps one provider beside a weak life token, so Current answers null once that token has expired
 * or is marked dead, and a later Set replaces both.
 */
#include "progression/tutorial/tutorial_world.hpp"

namespace knickets {

namespace {

TutorialWorld* provider = nullptr;
std::weak_ptr<engine::Tracked::Life> providerLife;

}  // namespace

void TutorialWorld::Set(TutorialWorld* world, std::shared_ptr<engine::Tracked::Life> life) {
    provider = world;
    providerLife = life;
}

void TutorialWorld::Withdraw() {
    provider = nullptr;
    providerLife.reset();
}

TutorialWorld* TutorialWorld::Current() {
    const auto life = providerLife.lock();
    return life && life->alive ? provider : nullptr;
}

}  // namespace knickets
