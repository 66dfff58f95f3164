/*
 * Gives each device test a new folder under /tmp as its data folder, resets the device services on
 * both sides of the test, and deletes the folder afterwards.
 */
#pragma once
// A scratch data folder and the device services in the frame.
#include <filesystem>

#include "engine/device/device_services.hpp"
#include "engine/storage/data_folder.hpp"
#include "engine_fixture.hpp"

class DeviceTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::DeviceServices::Install();
        engine::DeviceServices::Reset();
        // mkdtemp writes over the X's, so this must be an array, not a literal.
        char name[] = "/tmp/knickets-device-XXXXXX";
        folder_ = ::mkdtemp(name);
        ASSERT_TRUE(engine::DataFolder::Use(folder_));
    }
    void TearDown() override {
        engine::DeviceServices::Reset();
        std::filesystem::remove_all(folder_);
        EngineTest::TearDown();
    }
    std::filesystem::path folder_;
};
