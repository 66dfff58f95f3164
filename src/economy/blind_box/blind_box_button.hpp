#pragma once
// A blind box sold for gems on the shop's blind-box page: it asks first, spends the gems, then opens the
// figures it holds.
#include <array>
#include <functional>

#include "framework/controls/better_button.hpp"
#include "framework/core/enum_names.hpp"

namespace knickets {

class BlindBoxButton : public BetterButton {
public:
    enum class BlindBoxType : int { TenKnickets = 0, TwoKnickets = 1, RareKnickets = 2, LimitedKnickets = 3 };

    int cost = 0;  // gems
    BlindBoxType boxType = BlindBoxType::TenKnickets;
    /// The scene's own reaction to a purchase (a sound, the shop closing); it never opens figures itself.
    engine::Signal<> onPurchased;
    /// Opens the shop on its gem page, for a child without enough gems.
    std::function<void()> openGemShop;

    void OnClick() override;
    void PurchaseComplete();
    void PurchaseFailed();
    void Purchase2Knickets();
    void Purchase10Knickets();
    void PurchaseUltraRareKnickets();
    void PurchaseLimitedKnickets();
};

template <>
struct EnumTable<BlindBoxButton::BlindBoxType> {
    using B = BlindBoxButton::BlindBoxType;
    static constexpr std::array entries{
        EnumEntry{B::TenKnickets, "TenKnickets"}, EnumEntry{B::TwoKnickets, "TwoKnickets"},
        EnumEntry{B::RareKnickets, "RareKnickets"}, EnumEntry{B::LimitedKnickets, "LimitedKnickets"}};
    static_assert(Ascending(entries));
};

}  // namespace knickets
