/*
 * Gives every pack a fixed number and a text name, and has the compiler check that the name table
 * is in order and of the expected length. The vending controller builds picture paths from these
 * names and draws packs by these values, while each dispenser carries one value to say which pack
 * its slot holds.
 */
#pragma once
// The mini packs the vending machine sells, one per shelf slot. Each name also names its pack picture,
// "Vending/" + name + "LG".
#include <array>

#include "framework/core/enum_names.hpp"

namespace knickets::VendingMachine {

// The values run from 0 to 32 without a gap. A new pack also needs a row in the vending
// controller's pack table, since only packs listed there can be drawn.
enum class MiniPacks : int {
    BunBasket = 0,
    CookieJar = 1,
    CupcakeTray = 2,
    PretzelPouch = 3,
    MuffinTin = 4,
    DonutBox = 5,
    BerryPunnet = 6,
    CitrusCrate = 7,
    MelonSlice = 8,
    CarrotBunch = 9,
    PeaPod = 10,
    LollyJar = 11,
    GumballTin = 12,
    FudgeBag = 13,
    BlockBucket = 14,
    SpinTop = 15,
    KiteCase = 16,
    MarbleSack = 17,
    YoyoPouch = 18,
    PuzzleBox = 19,
    TeapotTin = 20,
    CushionPack = 21,
    LampBox = 22,
    HatBox = 23,
    SockDrawer = 24,
    ShoeBag = 25,
    SeedPacket = 26,
    WateringCan = 27,
    GarageBox = 28,
    PencilCase = 29,
    StickerBook = 30,
    BalloonBag = 31,
    PartyCracker = 32,
};

// One more than the last value, 32. The check below compares it with the name table and not with
// the enum, so enum, table and count have to change together.
inline constexpr int MINI_PACK_COUNT = 33;

}  // namespace knickets::VendingMachine

namespace knickets {

// Lets EnumText turn a pack into its name.
template <>
struct EnumTable<VendingMachine::MiniPacks> {
    using P = VendingMachine::MiniPacks;
    // Entries follow the enum's numbers, not the alphabet: swapping CookieJar (1) with CupcakeTray
    // (2) stops the build. Changing a string here also changes the picture path that is looked up
    // for that pack.
    static constexpr std::array entries{
        EnumEntry{P::BunBasket, "BunBasket"},
        EnumEntry{P::CookieJar, "CookieJar"},
        EnumEntry{P::CupcakeTray, "CupcakeTray"},
        EnumEntry{P::PretzelPouch, "PretzelPouch"},
        EnumEntry{P::MuffinTin, "MuffinTin"},
        EnumEntry{P::DonutBox, "DonutBox"},
        EnumEntry{P::BerryPunnet, "BerryPunnet"},
        EnumEntry{P::CitrusCrate, "CitrusCrate"},
        EnumEntry{P::MelonSlice, "MelonSlice"},
        EnumEntry{P::CarrotBunch, "CarrotBunch"},
        EnumEntry{P::PeaPod, "PeaPod"},
        EnumEntry{P::LollyJar, "LollyJar"},
        EnumEntry{P::GumballTin, "GumballTin"},
        EnumEntry{P::FudgeBag, "FudgeBag"},
        EnumEntry{P::BlockBucket, "BlockBucket"},
        EnumEntry{P::SpinTop, "SpinTop"},
        EnumEntry{P::KiteCase, "KiteCase"},
        EnumEntry{P::MarbleSack, "MarbleSack"},
        EnumEntry{P::YoyoPouch, "YoyoPouch"},
        EnumEntry{P::PuzzleBox, "PuzzleBox"},
        EnumEntry{P::TeapotTin, "TeapotTin"},
        EnumEntry{P::CushionPack, "CushionPack"},
        EnumEntry{P::LampBox, "LampBox"},
        EnumEntry{P::HatBox, "HatBox"},
        EnumEntry{P::SockDrawer, "SockDrawer"},
        EnumEntry{P::ShoeBag, "ShoeBag"},
        EnumEntry{P::SeedPacket, "SeedPacket"},
        EnumEntry{P::WateringCan, "WateringCan"},
        EnumEntry{P::GarageBox, "GarageBox"},
        EnumEntry{P::PencilCase, "PencilCase"},
        EnumEntry{P::StickerBook, "StickerBook"},
        EnumEntry{P::BalloonBag, "BalloonBag"},
        EnumEntry{P::PartyCracker, "PartyCracker"},
    };
    static_assert(Ascending(entries) && entries.size() == VendingMachine::MINI_PACK_COUNT);
};

}  // namespace knickets
