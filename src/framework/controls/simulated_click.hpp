#pragma once
// A button that code can press as if a finger had: the older screens' back key presses their back button.
namespace knickets {

class SimulatedClick {
public:
    virtual ~SimulatedClick() = default;
    /// A click; `fakeClick` true lets it through without a press.
    virtual void OnPointerClick(bool fakeClick) = 0;
};

}  // namespace knickets
