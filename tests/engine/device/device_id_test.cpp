/*
 * Checks that the device id lives in the data folder apart from the preferences, and that a
 * desktop reports the facts of an Android phone. DeviceId::Reset before a read makes Get go back
 * to the folder, much as a restart of the game would.
 */
#include <fstream>

#include "device_fixture.hpp"
#include "engine/device/device_facts.hpp"
#include "engine/device/device_id.hpp"
#include "engine/storage/preferences.hpp"

using namespace engine;

namespace {

TEST_F(DeviceTest, DeviceIdIsRandomAndOutlivesTheStoredPreferences) {
    DeviceId::Reset();
    const std::string id = DeviceId::Get();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);

    ASSERT_TRUE(Preferences::Open(folder_));
    Preferences::SetInt("Coins", 3);
    Preferences::Flush();
    Preferences::DeleteAll();
    Preferences::Flush();
    Preferences::Close();
    std::filesystem::remove(folder_ / Preferences::FILE_NAME);
    // Reset does not touch the stored id, or the next line would get a new one.
    DeviceId::Reset();
    EXPECT_EQ(DeviceId::Get(), id);

    // A damaged id file gives a fresh id; another folder is another device.
    std::ofstream(folder_ / DeviceId::FILE_NAME) << "not an id";
    DeviceId::Reset();
    EXPECT_NE(DeviceId::Get(), id);
    ASSERT_TRUE(DataFolder::Use((folder_ / "other").string()));
    DeviceId::Reset();
    EXPECT_NE(DeviceId::Get(), id);
    // Leaves no id from this test's folder behind for the next test.
    DeviceId::Reset();
}

TEST(DeviceFacts, TheDesktopAnswersAsTheExpectedPhone) {
    const auto& facts = DeviceFacts::Get();
    EXPECT_EQ(facts.platform, "Android");
    EXPECT_EQ(facts.appVersion, "1.0.0");
    EXPECT_FALSE(facts.isEditor);
    EXPECT_NE(facts.installMode, "Editor");
    EXPECT_GE(facts.apiLevel, 19);
    EXPECT_NE(facts.osVersion.find("desktop"), std::string::npos);
    EXPECT_GT(facts.systemMemoryMb, 0);
}

}  // namespace
