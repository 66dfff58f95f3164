#pragma once
// Every place of the game. The value is a place's identity everywhere (loading, saves, quests,
// trophies), and its name makes the engine scene's name, so both are fixed.
#include <array>
#include <cstdint>
#include <string>

#include "framework/core/enum_names.hpp"

namespace knickets {

enum class Scenes : int32_t {
    None = 0,
    CandyShop = 1,
    CupcakeShop = 2,
    Homewares = 3,
    Groverly = 4,
    FashionBoutique = 5,
    PawletsPark = 6,
    Glazelle = 7,
    StationeryShop = 8,
    CakeDrop = 9,
    Batterly = 10,
    Cookaroo = 11,
    Bowling = 12,
    SledGame = 13,
    MatchThree = 14,
    ItemHunt = 15,
    DanceParty = 16,
    JetGame = 17,
    BumperCars = 18,
    Surfing = 19,
    LuggageStack = 20,
    MemoryMatch = 21,
    TrolleyStack = 22,
    VendingMachine = 23,
    BoneToss = 24,
    KnicketsSling = 25,
    ShelfRunner = 26,
    InvitationMatch = 27,
    Dorezur = 28,
    TrickOrTreat = 500,
    GiftRun = 501,
    MiniGolf = 502,
    Cafe = 10000,
    MainStreet = 10001,
    FashionStreet = 10002,
    FoodStreet = 10003,
    PartyStreet = 10004,
    VacationStreet = 10005,
    EventStreet = 10006,
    Pipwick = 10007,
    MyCollection = 10008,
    HushletsStreet = 10009,
};

template <>
struct EnumTable<Scenes> {
    using S = Scenes;
    static constexpr std::array entries{
        EnumEntry{S::None, "None"},
        EnumEntry{S::CandyShop, "CandyShop"},
        EnumEntry{S::CupcakeShop, "CupcakeShop"},
        EnumEntry{S::Homewares, "Homewares"},
        EnumEntry{S::Groverly, "Groverly"},
        EnumEntry{S::FashionBoutique, "FashionBoutique"},
        EnumEntry{S::PawletsPark, "PawletsPark"},
        EnumEntry{S::Glazelle, "Glazelle"},
        EnumEntry{S::StationeryShop, "StationeryShop"},
        EnumEntry{S::CakeDrop, "CakeDrop"},
        EnumEntry{S::Batterly, "Batterly"},
        EnumEntry{S::Cookaroo, "Cookaroo"},
        EnumEntry{S::Bowling, "Bowling"},
        EnumEntry{S::SledGame, "SledGame"},
        EnumEntry{S::MatchThree, "MatchThree"},
        EnumEntry{S::ItemHunt, "ItemHunt"},
        EnumEntry{S::DanceParty, "DanceParty"},
        EnumEntry{S::JetGame, "JetGame"},
        EnumEntry{S::BumperCars, "BumperCars"},
        EnumEntry{S::Surfing, "Surfing"},
        EnumEntry{S::LuggageStack, "LuggageStack"},
        EnumEntry{S::MemoryMatch, "MemoryMatch"},
        EnumEntry{S::TrolleyStack, "TrolleyStack"},
        EnumEntry{S::VendingMachine, "VendingMachine"},
        EnumEntry{S::BoneToss, "BoneToss"},
        EnumEntry{S::KnicketsSling, "KnicketsSling"},
        EnumEntry{S::ShelfRunner, "ShelfRunner"},
        EnumEntry{S::InvitationMatch, "InvitationMatch"},
        EnumEntry{S::Dorezur, "Dorezur"},
        EnumEntry{S::TrickOrTreat, "TrickOrTreat"},
        EnumEntry{S::GiftRun, "GiftRun"},
        EnumEntry{S::MiniGolf, "MiniGolf"},
        EnumEntry{S::Cafe, "Cafe"},
        EnumEntry{S::MainStreet, "MainStreet"},
        EnumEntry{S::FashionStreet, "FashionStreet"},
        EnumEntry{S::FoodStreet, "FoodStreet"},
        EnumEntry{S::PartyStreet, "PartyStreet"},
        EnumEntry{S::VacationStreet, "VacationStreet"},
        EnumEntry{S::EventStreet, "EventStreet"},
        EnumEntry{S::Pipwick, "Pipwick"},
        EnumEntry{S::MyCollection, "MyCollection"},
        EnumEntry{S::HushletsStreet, "HushletsStreet"},
    };
    static_assert(Ascending(entries));
};

/// The first street-level value: everything from here up is a street, the cafe, the town or the book.
inline constexpr int32_t FIRST_STREET_VALUE = 10000;

/// A minigame, the sticker scene or the vending scene: not None and below the streets.
constexpr bool IsGame(Scenes scene) {
    return EnumNumber(scene) != 0 && EnumNumber(scene) < FIRST_STREET_VALUE;
}
/// The cafe, a street, the town or the collection.
constexpr bool IsStreet(Scenes scene) {
    return EnumNumber(scene) >= FIRST_STREET_VALUE;
}

/// The scene that carries the persistent objects and the panels, and the second way in.
inline constexpr const char* MASTER_SCENE = "MasterScene";
inline constexpr const char* UPDATE_SCENE = "UpdateScene";

/// The engine scene of a place: "Knickets_" and the value's name, except the town, which is bare.
std::string SceneName(Scenes scene);
/// The place whose engine scene has this name; None for any other scene.
Scenes SceneFromName(const std::string& sceneName);

}  // namespace knickets
