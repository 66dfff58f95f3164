#pragma once
// The cafe's kinds of thing, what the child owns of them, and how a walking doll uses them.
#include <array>

#include "framework/core/enum_names.hpp"

namespace knickets {

/// The kind of a slot and of an item; Table to Decoration are furniture, and the store's categories in order.
enum class CafeObjectType {
    None = 0,
    Table = 1,
    Chair = 2,
    Couch = 3,
    ArmChair = 4,
    CoffeeTable = 5,
    TV = 6,
    Rug = 7,
    Decoration = 8,
    Glimmie = 9,
    Knicket = 10,
};

/// Stored as its number under "Cafe_Unlockable_" + id.
enum class CafeItemStatus { Locked = 0, NotOwned = 1, Owned = 2 };

/// How a doll uses an object, and how a tap on it is routed.
enum class CafeInteractable { None = 0, Glimmie = 1, Knicket = 2, Chair = 3, Bookshelf = 4 };

inline bool IsFurnitureKind(CafeObjectType type) {
    return type >= CafeObjectType::Table && type <= CafeObjectType::Decoration;
}

template <>
struct EnumTable<CafeObjectType> {
    using T = CafeObjectType;
    static constexpr std::array entries{
        EnumEntry{T::None, "None"},       EnumEntry{T::Table, "Table"},       EnumEntry{T::Chair, "Chair"},
        EnumEntry{T::Couch, "Couch"},     EnumEntry{T::ArmChair, "ArmChair"}, EnumEntry{T::CoffeeTable, "CoffeeTable"},
        EnumEntry{T::TV, "TV"},           EnumEntry{T::Rug, "Rug"},           EnumEntry{T::Decoration, "Decoration"},
        EnumEntry{T::Glimmie, "Glimmie"}, EnumEntry{T::Knicket, "Knicket"},
    };
    static_assert(Ascending(entries));
};

template <>
struct EnumTable<CafeItemStatus> {
    using T = CafeItemStatus;
    static constexpr std::array entries{EnumEntry{T::Locked, "Locked"}, EnumEntry{T::NotOwned, "NotOwned"},
                                        EnumEntry{T::Owned, "Owned"}};
    static_assert(Ascending(entries));
};

template <>
struct EnumTable<CafeInteractable> {
    using T = CafeInteractable;
    static constexpr std::array entries{EnumEntry{T::None, "None"}, EnumEntry{T::Glimmie, "Glimmie"},
                                        EnumEntry{T::Knicket, "Knicket"}, EnumEntry{T::Chair, "Chair"},
                                        EnumEntry{T::Bookshelf, "Bookshelf"}};
    static_assert(Ascending(entries));
};

}  // namespace knickets
