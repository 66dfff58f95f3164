#include "economy/profile/mini_currency_panel.hpp"

#include <charconv>

namespace knickets {

void MiniCurrencyPanel::AddCurrency(int value) {
    Change(value);
}

void MiniCurrencyPanel::SpendCurrency(int value) {
    Change(-value);
}

void MiniCurrencyPanel::Change(int by) {
    engine::Text* label = currencyLabel.Get();
    if (!label) return;
    int shown = 0;
    // Only numbers are ever written here; anything else counts as none.
    std::from_chars(label->text.data(), label->text.data() + label->text.size(), shown);
    label->SetText(std::to_string(shown + by));
}

void MiniCurrencyPanel::OpenIAPPanel() {
    if (openStore) openStore();
}

}  // namespace knickets
