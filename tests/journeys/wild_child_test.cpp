// A child who taps, drags and presses back everywhere, fast, for a while: nothing may break.
#include <gtest/gtest.h>

#include "driver.hpp"

TEST(WildChild, TapsDragsAndBackKeysBreakNothing) {
    drive::Launch launch;
    launch.seed = 2024;
    drive::Driver driver(launch);
    driver.Start();
    driver.Monkey(30);
    EXPECT_EQ(driver.Faults(), 0);
    driver.Quit();
}
