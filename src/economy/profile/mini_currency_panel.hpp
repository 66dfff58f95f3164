#pragma once
// A small counter of one currency that keeps its own number, and can open the shop of gems and keys.
#include <functional>

#include "engine/core/ref.hpp"
#include "engine/scene/component.hpp"
#include "engine/text/text.hpp"

namespace knickets {

class MiniCurrencyPanel : public engine::Component {
public:
    engine::Ref<engine::Text> currencyLabel;
    /// What its shop button opens.
    std::function<void()> openStore;

    void AddCurrency(int value);
    void SpendCurrency(int value);
    void OpenIAPPanel();

private:
    void Change(int by);
};

}  // namespace knickets
