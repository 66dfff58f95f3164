#pragma once
// What a spend of one currency bought: the amount, the item, and the balance left, for analytics.
// Callers make a new record for every spend; the currency fills in the balance.
#include <string>

#include "framework/core/enum_names.hpp"

namespace knickets {

enum class CollectorsCoinType : int { Bronze = 0, Silver = 1, Gold = 2 };

template <>
struct EnumTable<CollectorsCoinType> {
    static constexpr std::array entries{EnumEntry{CollectorsCoinType::Bronze, "Bronze"},
                                        EnumEntry{CollectorsCoinType::Silver, "Silver"},
                                        EnumEntry{CollectorsCoinType::Gold, "Gold"}};
    static_assert(Ascending(entries));
};

class CurrencySpentData {
public:
    CurrencySpentData(int amountSpent, std::string itemBought)
        : amountSpent_(amountSpent), itemBought_(std::move(itemBought)) {}
    virtual ~CurrencySpentData() = default;

    /// Each kind of record names its own currency; the stored name is only the base's.
    virtual std::string CurrencyName() const { return currencyName_; }
    void SetCurrencyName(std::string name) { currencyName_ = std::move(name); }
    int AmountSpent() const { return amountSpent_; }
    const std::string& ItemBought() const { return itemBought_; }
    int RemainingBalance() const { return remainingBalance_; }
    void SetRemainingBalance(int balance) { remainingBalance_ = balance; }

private:
    std::string currencyName_;
    int amountSpent_ = 0;
    std::string itemBought_;
    int remainingBalance_ = 0;
};

class GemsSpentData : public CurrencySpentData {
public:
    using CurrencySpentData::CurrencySpentData;
    std::string CurrencyName() const override { return "Gems"; }
};

class KeySpentData : public CurrencySpentData {
public:
    using CurrencySpentData::CurrencySpentData;
    std::string CurrencyName() const override { return "Keys"; }
};

class CollectorsCoinsBronzeSpentData : public CurrencySpentData {
public:
    using CurrencySpentData::CurrencySpentData;
    std::string CurrencyName() const override { return "CollectorsCoinsBronze"; }
};

class CollectorsCoinsSilverSpentData : public CurrencySpentData {
public:
    using CurrencySpentData::CurrencySpentData;
    std::string CurrencyName() const override { return "CollectorsCoinsSilver"; }
};

class CollectorsCoinsGoldSpentData : public CurrencySpentData {
public:
    using CurrencySpentData::CurrencySpentData;
    std::string CurrencyName() const override { return "CollectorsCoinsGold"; }
};

}  // namespace knickets
