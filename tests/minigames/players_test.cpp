// Every game's player, through input alone: a good round earns well, a clumsy one less, an idle one
// next to nothing, and the round hands its score to the end panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "driver.hpp"

namespace {

struct Band {
    const char* game;
    uint32_t seed;
    drive::PlayStyle style;
    int atLeast, atMost;
};

class GamePlayer : public ::testing::TestWithParam<Band> {};

std::string BandName(const ::testing::TestParamInfo<Band>& info) {
    constexpr const char* styles[] = {"Good", "Clumsy", "Idle"};
    return std::string(info.param.game) + styles[static_cast<int>(info.param.style)] + "Seed" +
           std::to_string(info.param.seed);
}

TEST_P(GamePlayer, ScoresInItsBand) {
    const Band& band = GetParam();
    drive::Driver driver{drive::Launch{.seed = band.seed, .skipTutorial = true}};
    driver.Start();
    driver.Goto(band.game);
    const drive::RoundResult result = driver.Play(band.style);
    EXPECT_GE(result.score, band.atLeast);
    EXPECT_LE(result.score, band.atMost);
    // What the child takes home: a good round is worth 8 coins or more, an idle one 2 at most.
    if (band.style == drive::PlayStyle::Good) {
        EXPECT_GE(result.coins, 8);
    }
    if (band.style == drive::PlayStyle::Idle) {
        EXPECT_LE(result.coins, 2);
    }
    const drive::Look look = driver.LookNow();
    EXPECT_NE(std::find(look.panels.begin(), look.panels.end(), "EndGamePanel"), look.panels.end());
    EXPECT_NE(std::find(look.texts.begin(), look.texts.end(), std::to_string(result.score)), look.texts.end());
    EXPECT_EQ(driver.Faults(), 0);
}

using enum drive::PlayStyle;

// Standing still under the candy shop's sky catches what happens to fall into the bag, so idle there
// is low, not nothing. Each game plays a few seeds: the draws shape every round.
INSTANTIATE_TEST_SUITE_P(
    Styles, GamePlayer,
    ::testing::Values(
        Band{"CandyShop", 7, Good, 46, 200}, Band{"CandyShop", 7, Clumsy, 4, 35}, Band{"CandyShop", 7, Idle, 0, 21},
        Band{"CandyShop", 3, Good, 46, 200}, Band{"CandyShop", 3, Clumsy, 4, 35}, Band{"CandyShop", 3, Idle, 0, 21},
        Band{"CandyShop", 5, Good, 46, 200}, Band{"CandyShop", 5, Idle, 0, 21}, Band{"Cookaroo", 5, Good, 40, 200},
        Band{"Cookaroo", 5, Clumsy, 3, 30}, Band{"Cookaroo", 5, Idle, 0, 0}, Band{"Cookaroo", 2, Good, 40, 200},
        Band{"Cookaroo", 2, Clumsy, 3, 30}, Band{"Glazelle", 3, Good, 40, 200}, Band{"Glazelle", 3, Clumsy, 5, 39},
        Band{"Glazelle", 3, Idle, 0, 2}, Band{"Glazelle", 11, Good, 40, 200}, Band{"Glazelle", 11, Clumsy, 5, 39},
        Band{"BoneToss", 2, Good, 150, 400}, Band{"BoneToss", 2, Clumsy, 30, 140}, Band{"BoneToss", 2, Idle, 0, 0},
        Band{"BoneToss", 12, Clumsy, 30, 140}, Band{"DanceParty", 5, Good, 500, 700},
        Band{"DanceParty", 5, Clumsy, 60, 450}, Band{"DanceParty", 5, Idle, 0, 0},
        Band{"DanceParty", 7, Clumsy, 60, 450}, Band{"MatchThree", 5, Good, 250, 800},
        Band{"MatchThree", 5, Clumsy, 40, 300}, Band{"MatchThree", 5, Idle, 0, 0},
        Band{"MatchThree", 11, Good, 250, 800}, Band{"MatchThree", 11, Clumsy, 40, 300},
        Band{"SledGame", 3, Good, 17, 60}, Band{"SledGame", 3, Clumsy, 2, 45}, Band{"SledGame", 3, Idle, 0, 5},
        Band{"SledGame", 9, Good, 17, 60}, Band{"SledGame", 9, Clumsy, 2, 45}, Band{"SledGame", 9, Idle, 0, 5},
        Band{"SledGame", 24, Good, 17, 60}, Band{"SledGame", 24, Clumsy, 2, 45}, Band{"SledGame", 24, Idle, 0, 5},
        Band{"TrickOrTreat", 3, Good, 190, 230}, Band{"TrickOrTreat", 3, Clumsy, 40, 180},
        Band{"TrickOrTreat", 3, Idle, 0, 0}, Band{"TrickOrTreat", 12, Good, 190, 230},
        Band{"TrickOrTreat", 12, Clumsy, 40, 180}),
    BandName);

}  // namespace
