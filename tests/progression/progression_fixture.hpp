#pragma once
// A scratch preference store and asset folder, and a persistent root for the quest, trophy and
// tutorial services, on a clock the test sets.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/assets.hpp"
#include "engine/core/time.hpp"
#include "framework/framework_fixture.hpp"

class ProgressionTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        previousAssets_ = engine::Assets::Root();
        engine::Assets::SetRoot(folder + "/assets");
        engine::WallClock::SetUtcOffset(0);
        SetClock(2026, 3, 10, 12, 0);
    }
    void TearDown() override {
        FrameworkTest::TearDown();
        engine::Assets::SetRoot(previousAssets_);
    }

    void WriteAsset(const std::string& path, const std::string& text) {
        const std::filesystem::path file = std::filesystem::path(folder) / "assets" / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    static void SetClock(int year, int month, int day, int hour, int minute) {
        using namespace std::chrono;
        const sys_days date = year_month_day{std::chrono::year(year), std::chrono::month(month), std::chrono::day(day)};
        engine::WallClock::Set(date + hours(hour) + minutes(minute));
    }

private:
    std::string previousAssets_;
};
