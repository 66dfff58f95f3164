#pragma once
// Why figures are being opened. It decides whether the bag opens by itself and whether the extra-figure
// offer follows; the numbers are stored and reported, so they never change.
#include <array>

#include "framework/core/enum_names.hpp"

namespace knickets {

enum class KnicketUnlockSources : int {
    BlindBoxEarned = 0,
    Store = 1,
    VIPIAP = 2,
    Gems = 3,
    Video = 4,
    Doubler = 5,
    Gift = 6,
    BonusCoins = 7,
    Tutorial = 8,
    MiniGame = 9,
    LevelUp = 10,
    Christmas = 11,
    VIPCode = 12,
    Vending = 13,
    Newsletter = 14,
};

template <>
struct EnumTable<KnicketUnlockSources> {
    using S = KnicketUnlockSources;
    static constexpr std::array entries{
        EnumEntry{S::BlindBoxEarned, "BlindBoxEarned"},
        EnumEntry{S::Store, "Store"},
        EnumEntry{S::VIPIAP, "VIPIAP"},
        EnumEntry{S::Gems, "Gems"},
        EnumEntry{S::Video, "Video"},
        EnumEntry{S::Doubler, "Doubler"},
        EnumEntry{S::Gift, "Gift"},
        EnumEntry{S::BonusCoins, "BonusCoins"},
        EnumEntry{S::Tutorial, "Tutorial"},
        EnumEntry{S::MiniGame, "MiniGame"},
        EnumEntry{S::LevelUp, "LevelUp"},
        EnumEntry{S::Christmas, "Christmas"},
        EnumEntry{S::VIPCode, "VIPCode"},
        EnumEntry{S::Vending, "Vending"},
        EnumEntry{S::Newsletter, "Newsletter"},
    };
    static_assert(Ascending(entries));
};

}  // namespace knickets
