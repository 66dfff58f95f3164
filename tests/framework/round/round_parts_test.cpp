// The round's pieces that need no scene: the tuning tables, the coin draw, the end panel's coins and
// the HUD's widgets.
#include <gtest/gtest.h>

#include "engine/core/random.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_image.hpp"
#include "framework/framework_fixture.hpp"
#include "framework/round/end_game_coin_widgets.hpp"
#include "framework/round/game_controller.hpp"
#include "framework/round/in_game_hud_panel.hpp"
#include "framework/settings/constants.hpp"
#include "framework/settings/settings_manager.hpp"

using namespace knickets;

TEST(GameSettings, RoundTimesAndSharedCoinWeights) {
    SettingsManager settings;
    settings.Load();
    struct Case {
        Scenes game;
        int roundTime;
    };
    for (const Case c : {Case{Scenes::Homewares, 45}, Case{Scenes::MainStreet, 0}, Case{Scenes::CupcakeShop, -1},
                         Case{Scenes::CandyShop, 30}, Case{Scenes::TrolleyStack, 15}, Case{Scenes::None, 0}})
        EXPECT_EQ(settings.GetGameSettings(c.game)->RoundTime, c.roundTime) << EnumText(c.game);
    // Lookups above and below are dereferenced without a null check, which relies on each
    // enumerator having its record, None included.
    EXPECT_EQ(settings.GameSettings().size(), EnumTable<Scenes>::entries.size()) << "a record for every place";
    // Every record shares the one pair of arrays.
    GameSetting* candy = settings.GetGameSettings(Scenes::CandyShop);
    // Sharing means that a change made through one record's array shows up for the other places
    // too.
    EXPECT_EQ(candy->CoinSpawnCount, settings.GetGameSettings(Scenes::Bowling)->CoinSpawnCount);
    EXPECT_EQ(*candy->CoinChances, (std::vector<float>{0.75f, 0.75f}));
    // A second load starts afresh.
    settings.Global().CoinSpawnCountWalk = 3;
    // The round time is pushed to 99 so that the second load has something to undo; the expected
    // 45 is the value from the table.
    settings.SetGameSettings(Scenes::Homewares, 1, 2, 99);
    settings.Load();
    EXPECT_EQ(settings.Global().CoinSpawnCountWalk, 0);
    EXPECT_EQ(settings.GetGameSettings(Scenes::Homewares)->RoundTime, 45);
}

TEST(GameSettings, HiddenCodesAreLettersAndDigitsOfTheRightLength) {
    for (const std::string& code :
         {Constants::Cheats::ClearAllData(), Constants::Cheats::ToggleDebugMode(), Constants::Cheats::Reserved1(),
          Constants::Cheats::Reserved2(), Constants::Cheats::Reserved3()}) {
        EXPECT_GE(code.size(), 11u);
        EXPECT_LE(code.size(), 14u);
        // The cast matters because std::isalnum has undefined behaviour for a negative char.
        EXPECT_TRUE(std::ranges::all_of(code, [](char c) { return std::isalnum(static_cast<unsigned char>(c)); }))
            << code;
    }
    // Equal codes would make one entry stand for two different actions.
    EXPECT_NE(Constants::Cheats::ClearAllData(), Constants::Cheats::ToggleDebugMode());
    // Each pair of hex digits is divided by 255, so 6f is 111 / 255, about 0.435. Alpha is 1, as
    // the text holds no fourth pair.
    EXPECT_EQ(Constants::UI::Colour::ParseColor("ff6fae"), (engine::Color{1, 0x6f / 255.f, 0xae / 255.f, 1}));
    // An unreadable pair counts as 0 and does not raise an error, so a mistyped colour comes out
    // darker.
    EXPECT_EQ(Constants::UI::Colour::ParseColor("zz0000"), (engine::Color{0, 0, 0, 1}));
}

TEST(BonusCoins, TheWeightedDrawWalksItsEntries) {
    // With equal weights of 0.75 a draw below 0.75 gives the first value, the rest the second.
    int ones = 0, twos = 0;
    // The fixed seed makes the counts below repeatable from run to run.
    engine::Random::Seed(7);
    for (int i = 0; i < 2000; ++i) {
        const int v = GameController::GetCoinsToSpawnList({0.75f, 0.75f}, {1, 2});
        (v == 1 ? ones : twos)++;
        ASSERT_TRUE(v == 1 || v == 2);
    }
    // The draw spans the sum of the weights, 1.5, not 1: each value gets 0.75 / 1.5, or half of
    // the 2000 draws. A draw over 0 to 1 would give about 1500 and 500. The margin of 120 is more
    // than five standard deviations (about 22 each).
    EXPECT_NEAR(ones, 1000, 120);
    EXPECT_NEAR(twos, 1000, 120);
    EXPECT_EQ(GameController::GetCoinsToSpawnList({0, 1}, {5, 6}), 6) << "a weight of 0 is never drawn";
    // Empty lists mean no coins, not an error.
    EXPECT_EQ(GameController::GetCoinsToSpawnList({}, {}), 0);
}

// Widgets hang on scene objects, so these tests use the fixture, unlike the plain ones above.
class RoundWidgets : public FrameworkTest {};

TEST_F(RoundWidgets, TheEndBarAndCoinRowFollowTheCount) {
    engine::Object& root = Root("End");
    auto& bar = root.AddChild("Edge").Add<engine::RectTransform>();
    auto& slider = root.Add<EndGameCoinSlider>();
    slider.sliderImage = &bar;
    struct Case {
        int coins;
        float fraction;
    };
    // From 1 to 10 coins the bar stands at (coins + 1) / 11, so 5 gives 6 / 11 and 10 fills it.
    // More than 10 is held at 1. Zero is a case of its own, 0 and not 1 / 11, and a negative count
    // is taken without its sign: -3 gives 4 / 11.
    for (const Case c :
         {Case{1, 2 / 11.f}, Case{5, 6 / 11.f}, Case{10, 1}, Case{14, 1}, Case{0, 0}, Case{-3, 4 / 11.f}}) {
        slider.SetValue(c.coins);
        EXPECT_FLOAT_EQ(bar.anchorMin.x, c.fraction) << c.coins << " coins";
        EXPECT_FLOAT_EQ(bar.anchorMax.x, c.fraction) << "both edges move";
    }

    auto& counter = root.Add<EndGameCoinCounter>();
    std::vector<engine::Object*> faces;
    for (int i = 0; i < 10; ++i) {
        engine::Object& place = root.AddChild("Coin" + std::to_string(i));
        auto& image = place.Add<EndGameCoinImage>();
        image.earnedCoin = place.AddChild("Earned");
        // Each face starts hidden, so those active later were switched on by the counter.
        image.earnedCoin->SetActive(false);
        faces.push_back(image.earnedCoin.Get());
        counter.coinsObjects.emplace_back(&image);
    }
    counter.DisplayCoins(3);
    EXPECT_EQ(std::ranges::count_if(faces, [](auto* f) { return f->ActiveSelf(); }), 3);
    // Twelve coins meet only ten places; the surplus is dropped and must not index past the list.
    counter.DisplayCoins(12);
    EXPECT_EQ(std::ranges::count_if(faces, [](auto* f) { return f->ActiveSelf(); }), 10);
    counter.SetEnabled(false);  // a counter switched off starts empty again
    EXPECT_EQ(std::ranges::count_if(faces, [](auto* f) { return f->ActiveSelf(); }), 0);
}

TEST_F(RoundWidgets, ANewRoundHidesEveryWidgetOfTheLastOne) {
    engine::Object& host = Root("HUD");
    auto& hud = host.Add<InGameHUDPanel>();
    // Widgets and slots share their index: 1 is the compact widget and 3 the timer without score,
    // which is what the checks below rely on.
    ScoreAndTimerUI* widgets[4];
    engine::Ref<ScoreAndTimerUI>* slots[] = {&hud.scoreAndTimer, &hud.scoreAndTimerCompact, &hud.scoreNoTimer,
                                             &hud.timerNoScore};
    for (int i = 0; i < 4; ++i) {
        widgets[i] = &host.AddChild("Widget" + std::to_string(i)).Add<ScoreAndTimerUI>();
        *slots[i] = widgets[i];
    }
    hud.ShowScore(ScoreUI::TimerNoScore);
    EXPECT_TRUE(widgets[3]->Host().ActiveSelf());
    // Starting a game's display first hides what the last round left, here the timer, and for this
    // place it shows none of the four.
    hud.ShowUIForGame(Scenes::Homewares);
    for (ScoreAndTimerUI* w : widgets) EXPECT_FALSE(w->Host().ActiveSelf()) << w->Host().name;
    hud.SetScore(5);  // no widget: nothing to write, nothing breaks
    EXPECT_FALSE(hud.IsPulsing());

    hud.ShowScore(ScoreUI::CompactScoreAndTime);
    EXPECT_TRUE(widgets[1]->Host().ActiveSelf());
    // Exactly one is counted, so a widget left on beside the compact one would fail here.
    EXPECT_EQ(std::ranges::count_if(widgets, [](auto* w) { return w->Host().ActiveSelf(); }), 1);
}

TEST_F(RoundWidgets, TheTimerArrowFollowsTheRing) {
    engine::Object& host = Root("Widget");
    auto& widget = host.Add<ScoreAndTimerUI>();
    widget.timerFillImage = &host.AddChild("Fill").Add<engine::UiImage>();
    widget.arrow = host.AddChild("Arrow");
    // The arrow's angle is 90 degrees plus the fill times 360: 0.25 gives 90 + 90 = 180, and 0.5
    // gives 270.
    for (const auto& [fill, degrees] : {std::pair{0.25f, 180.f}, std::pair{0.f, 90.f}, std::pair{0.5f, 270.f}}) {
        widget.SetFill(fill);
        EXPECT_FLOAT_EQ(widget.timerFillImage->fillAmount, fill);
        const engine::Vec3 euler = widget.arrow->transform.LocalEuler();
        // Euler angles may come back negative, so a full turn is added before the remainder: -90
        // becomes 270.
        EXPECT_NEAR(std::fmod(euler.z + 360.f, 360.f), std::fmod(degrees, 360.f), 0.01f) << fill;
    }
}
