#pragma once
// A scratch preference store, the shipped assets, and the economy's services that quests lean on
// (shops, levels, purse), on a clock the test sets.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "economy/profile/player_currency.hpp"
#include "economy/profile/player_level_controller.hpp"
#include "economy/store/store_settings_controller.hpp"
#include "engine/core/assets.hpp"
#include "engine/core/time.hpp"
#include "engine/scene/object.hpp"
#include "framework/framework_fixture.hpp"

class ProgressionTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        engine::WallClock::SetUtcOffset(0);
        SetClock(2026, 3, 10, 12, 0);
    }
    void TearDown() override { FrameworkTest::TearDown(); }

    /// The shops, the player's level and purse, on a root of their own.
    static engine::Object& Economy() {
        engine::Object& root = Root("Economy");
        root.Add<knickets::PlayerCurrency>();
        root.Add<knickets::StoreSettingsController>();
        root.Add<knickets::PlayerLevelController>();
        return root;
    }

    static void SetClock(int year, int month, int day, int hour, int minute) {
        using namespace std::chrono;
        const sys_days date = year_month_day{std::chrono::year(year), std::chrono::month(month), std::chrono::day(day)};
        engine::WallClock::Set(date + hours(hour) + minutes(minute));
    }
};
