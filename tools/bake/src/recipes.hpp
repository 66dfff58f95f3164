#pragma once
// The version of each recipe. Raise one when its code changes what it writes, so its outputs are redone.
#include <cstdint>

namespace bake {

constexpr uint64_t FIGURE_RECIPE = 10;
constexpr uint64_t ICON_RECIPE = 4;
constexpr uint64_t GOOD_RECIPE = 1;
constexpr uint64_t ATLAS_RECIPE = 2;
constexpr uint64_t TUNE_RECIPE = 2;
constexpr uint64_t EFFECT_RECIPE = 2;
constexpr uint64_t CATALOGUE_RECIPE = 1;
constexpr uint64_t TERMS_RECIPE = 1;
constexpr uint64_t BANK_RECIPE = 1;
constexpr uint64_t WORDS_RECIPE = 1;
constexpr uint64_t PROMO_RECIPE = 1;

}  // namespace bake
