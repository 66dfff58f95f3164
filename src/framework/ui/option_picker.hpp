#pragma once
// A choice among a few named options, stepped through with two arrows: the drop-down of a small
// screen. The chosen option's words show in its text element.
#include <string>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/core/signal.hpp"
#include "engine/scene/component.hpp"
#include "engine/text/text.hpp"

namespace knickets {

class OptionPicker : public engine::Component {
public:
    std::vector<std::string> options;
    engine::Ref<engine::Text> label;
    /// Raised with the new index on every change made by the arrows or SetValue.
    engine::Signal<int> OnValueChanged;

    int Value() const { return value_; }
    /// The words of the chosen option; empty when there are none.
    std::string CurrentText() const;
    std::string TextOf(int index) const;
    void SetOptions(std::vector<std::string> values);
    void SetValue(int index);
    /// The arrows: they wrap round at either end.
    void Next();
    void Previous();

private:
    void Refresh();
    int value_ = 0;
};

}  // namespace knickets
