#pragma once
// Whether the tutorial is running: tabs and their buttons keep still while it is. The tutorial
// answers once it exists; until then the answer is no.
#include <functional>

namespace knickets {

class TutorialStatus {
public:
    static bool IsTutorialActive();
    /// The tutorial's answer; an empty function takes it back.
    static void SetSource(std::function<bool()> isActive);
};

}  // namespace knickets
