/*
 * Describes two shopping streets as plain data and hands each description to BuildStreetScene,
 * which does the building. Both calls carry the same parts in the same order: a street record with
 * scene id, key string, mood and numbered positions, then the shop list, then a closing list of
 * item names. The two functions share no state, so either can run without the other.
 */
#include "scenery/places/main_street_scene.hpp"

#include "scenery/places/street_scene.hpp"

namespace knickets::scenery {

using kit::Tone;

void BuildMainStreetScene(engine::Scene& scene) {
    // The empty braces stand where Party Street passes its StreetMood, so this street keeps that
    // type's defaults. Item names may repeat: pot-plant appears twice in the last list.
    BuildStreetScene(
        scene,
        {Scenes::MainStreet,
         "street-main",
         {},
         {{0, {9.2f, 2.8f, 1.1f}}, {1, {-2.3f, 0, 1.0f}}, {2, {-15.2f, 0, 0.6f}}}},
        {
            {Scenes::CandyShop,
             "Candy Shop",
             Tone::Lemon,
             {"wrapped-sweet", "choc-bar", "swirl-pop"},
             "candyshop-topper"},
            {Scenes::Glazelle, "Glazelle", Tone::Pink, {"glazed-ring", "berry-ring", "mint-ring"}, "glazelle-topper"},
            {Scenes::StationeryShop,
             "Stationery",
             Tone::Sky,
             {"pencil", "notebook", "paintbrush"},
             "stationeryshop-topper"},
            {Scenes::VendingMachine, "Toy Vending", Tone::Grape, {"yoyo", "teddy", "balloon"}, "vendingmachine-topper"},
            {Scenes::Homewares, "Homewares", Tone::Mint, {"alarm-clock", "pot-plant", "teacup"}, "homewares-topper"},
            {Scenes::Groverly, "Groverly", Tone::Peach, {"apple", "carrot", "cheese"}, "groverly-topper"},
        },
        {"pot-plant", "balloon", "teddy", "pot-plant", "apple"});
}

void BuildFoodStreetScene(engine::Scene& scene) {
    // The numbered positions carry on from Main Street's 0 to 2 with 3 to 5, so no number is used
    // by both streets.
    BuildStreetScene(
        scene,
        {Scenes::FoodStreet,
         "street-food",
         {},
         {{3, {10.4f, 0, 1.0f}}, {4, {-1.2f, 2.8f, 1.1f}}, {5, {-11.6f, 0, 0.6f}}}},
        {
            {Scenes::Cookaroo, "Cookaroo", Tone::Peach, {"cream-pie", "frying-pan", "stew-pot"}, "cookaroo-topper"},
            {Scenes::CakeDrop, "Cake Drop", Tone::Pink, {"cake-slice", "birthday-cake", "cupcake"}, "cakedrop-topper"},
            {Scenes::Batterly, "Batterly", Tone::Lemon, {"pancake-stack", "waffle", "strawberry"}, "batterly-topper"},
            {Scenes::Dorezur, "Dorezur", Tone::Sky, {"cereal-bowl", "milk", "corn"}, "dorezur-topper"},
            {Scenes::TrolleyStack,
             "Trolley Stack",
             Tone::Mint,
             {"tin", "watermelon", "pineapple"},
             "trolleystack-topper"},
        },
        {"watermelon", "pineapple", "lemon", "egg"});
}

}  // namespace knickets::scenery
