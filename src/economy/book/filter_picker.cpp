/*
 * Keeps a list of items and one chosen index, and writes the chosen item to the text. Items must
 * be added before Initialise, which takes the last index as the default. The arrows go through
 * Select, while the run home is a routine that changes only the text until its last step.
 */
#include "economy/book/filter_picker.hpp"

#include <algorithm>

#include "engine/text/text.hpp"

namespace knickets {

void FilterPicker::AddItem(std::string name, std::string itemLabel) {
    items_.push_back({std::move(name), std::move(itemLabel)});
}

void FilterPicker::Initialise(const std::string& defaultName, const std::string& defaultLabel, bool animate) {
    items_.push_back({defaultName, defaultLabel});
    defaultIndex_ = static_cast<int>(items_.size()) - 1;
    initialised_ = true;
    if (animate) {
        Select(0);
        ScrollToDefault(DEFAULT_SECONDS);
    } else {
        Select(defaultIndex_);
    }
}

std::string FilterPicker::SelectedOption() const {
    // The index is -1 until the first Select, so items added but not yet initialised also give the
    // default name.
    if (selected_ < 0 || selected_ >= static_cast<int>(items_.size())) return DEFAULT_NAME;
    return items_[selected_].name;
}

void FilterPicker::Select(int index) {
    if (items_.empty()) return;
    selected_ = std::clamp(index, 0, static_cast<int>(items_.size()) - 1);
    Show();
}

void FilterPicker::Next() {
    if (items_.empty() || settling_) return;
    Select((selected_ + 1) % static_cast<int>(items_.size()));
}

void FilterPicker::Previous() {
    if (items_.empty() || settling_) return;
    const int count = static_cast<int>(items_.size());
    // Adding count first keeps the remainder from going negative: with 5 items, index 0 gives (0 +
    // 4) % 5 = 4.
    Select((selected_ + count - 1) % count);
}

void FilterPicker::ScrollToDefault(float seconds) {
    if (defaultIndex_ < 0 || selected_ == defaultIndex_) return;
    settling_.Stop();
    settling_ = StartRoutine(Settle(seconds));
}

engine::Routine FilterPicker::Settle(float seconds) {
    // The label runs through the items on its way home; the old choice holds until it arrives.
    const int from = selected_;
    const int steps = std::abs(defaultIndex_ - from);
    for (int i = 1; i <= steps; ++i) {
        // From index 0 to a default at 3 in 0.75 s, this waits 3 times 0.25 s.
        co_await engine::wait::Seconds{seconds / static_cast<float>(steps)};
        const int shown = from + (defaultIndex_ > from ? i : -i);
        if (label) label->SetText(items_[shown].label.empty() ? items_[shown].name : items_[shown].label);
    }
    selected_ = defaultIndex_;
    // An empty handle makes Settling false, which lets the arrows work again.
    settling_ = {};
    Show();
}

void FilterPicker::Show() {
    if (!label || selected_ < 0) return;
    const Item& item = items_[selected_];
    label->SetText(item.label.empty() ? item.name : item.label);
}

}  // namespace knickets
