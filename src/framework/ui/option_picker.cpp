/*
 * Keeps an index into a list of options and shows the chosen words in a label. Both arrows go
 * through SetValue, which redraws before it raises the signal.
 */
#include "framework/ui/option_picker.hpp"

namespace knickets {

std::string OptionPicker::TextOf(int index) const {
    return index >= 0 && index < int(options.size()) ? options[size_t(index)] : "";
}

std::string OptionPicker::CurrentText() const {
    return TextOf(value_);
}

void OptionPicker::SetOptions(std::vector<std::string> values) {
    options = std::move(values);
    // Falls back to the first option without raising OnValueChanged.
    if (value_ >= int(options.size())) value_ = 0;
    Refresh();
}

void OptionPicker::SetValue(int index) {
    if (options.empty()) return;
    const int count = int(options.size());
    // The remainder of a negative number is negative in C++: with three options, -1 gives -1, then
    // 2.
    index = ((index % count) + count) % count;
    if (index == value_) return;
    value_ = index;
    Refresh();
    OnValueChanged.Raise(value_);
}

void OptionPicker::Next() {
    SetValue(value_ + 1);
}

void OptionPicker::Previous() {
    SetValue(value_ - 1);
}

void OptionPicker::Refresh() {
    if (label) label->SetText(CurrentText());
}

}  // namespace knickets
