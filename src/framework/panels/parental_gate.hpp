#pragma once
// The question for a grown-up that stands before anything that leaves the game. The gate panel
// implements it; the protected action runs only after the right answer.
#include <functional>
#include <string>

namespace knickets {

class ParentalGate {
public:
    virtual ~ParentalGate() = default;
    virtual void ConfigureParentalAdviceScreen(const std::string& titleTerm, const std::string& messageTerm,
                                               std::function<void()> onSuccess, bool showBackButton) = 0;
};

}  // namespace knickets
