/*
 * Keeps one shared function that gives the answer; it is tested before the call because calling an
 * empty std::function throws.
 */
#include "framework/controls/tutorial_status.hpp"

namespace knickets {

namespace {
std::function<bool()>& Source() {
    static std::function<bool()> source;
    return source;
}
}  // namespace

bool TutorialStatus::IsTutorialActive() {
    return Source() && Source()();
}

void TutorialStatus::SetSource(std::function<bool()> isActive) {
    Source() = std::move(isActive);
}

}  // namespace knickets
