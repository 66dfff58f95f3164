// Permissions through the desktop's prompt, and a picked file that is no picture.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/device/device_services.hpp"
#include "engine/device/permissions.hpp"
#include "engine/scene/scene_manager.hpp"
#include "framework/framework_fixture.hpp"
#include "framework/permissions/camera_roll_picker.hpp"
#include "framework/permissions/permission_manager.hpp"
#include "framework/prefs/qf_player_prefs.hpp"

using knickets::PermissionManager;
using Answer = engine::DesktopPermissions::Answer;

namespace {

// Runs the permission manager against a desktop service whose answers each test scripts by
// permission name, and records the callbacks as text in the order they arrive.
class PermissionTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        engine::DeviceServices::Install();
        engine::DeviceServices::Reset();
        auto made = std::make_unique<engine::DesktopPermissions>();
        // The raw pointer has to be taken before the move, because the unique_ptr is null
        // afterwards.
        permissions = made.get();
        engine::Permissions::SetService(std::move(made));
        // Init comes last, so the manager starts with the scripted service already in place.
        PermissionManager::Init();
    }
    void TearDown() override {
        engine::DeviceServices::Reset();
        FrameworkTest::TearDown();
    }
    // Not owned: the service was handed to engine::Permissions in SetUp.
    engine::DesktopPermissions* permissions = nullptr;
    std::vector<std::string> heard;
    void Ask(const std::string& permission) {
        // The callbacks may run long after Ask has returned, so they hold their own copy of the
        // name.
        PermissionManager::TryRequestPermission(
            permission, [this, permission] { heard.push_back(permission + " yes"); },
            [this, permission] { heard.push_back(permission + " no"); });
    }
};

TEST_F(PermissionTest, GrantedAnswersAtOnceOthersAtTheResume) {
    permissions->Set("granted", Answer::Granted);
    permissions->Set("grant", Answer::GrantOnAsk);
    permissions->Set("deny", Answer::DenyOnAsk);
    Ask("granted");
    // No frame has run since the request, so this answer must have come from within the call
    // itself.
    EXPECT_EQ(heard, (std::vector<std::string>{"granted yes"}));
    EXPECT_FALSE(PermissionManager::HasRequestedPermission("granted")) << "no prompt was needed";
    Ask("grant");
    Ask("deny");
    // Only the two prompted requests wait; the one granted beforehand was never queued.
    EXPECT_EQ(PermissionManager::Waiting(), 2u);
    // Leaves time for two full prompts one after the other, with four frames to spare.
    RunFrames(engine::DesktopPermissions::PROMPT_FRAMES * 2 + 4);
    EXPECT_EQ(heard, (std::vector<std::string>{"granted yes", "grant yes", "deny no"}));
    EXPECT_EQ(PermissionManager::Waiting(), 0u);
    PermissionManager::CheckCallbacks();  // a resume with nothing waiting
    EXPECT_EQ(heard.size(), 3u);
}

TEST_F(PermissionTest, AFileThatIsNoPictureChangesNothing) {
    const std::string junk = folder + "/not-a-picture.png";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // picker looks for it.
    std::ofstream(junk) << "hello";
    auto& picker = engine::SceneManager::Active().CreateRoot("Picker").Add<knickets::CameraRollPicker>();
    int raised = 0;
    picker.onImageLoaded.Add([&] { ++raised; });
    picker.ImageSelected(junk);
    // The second path names a file that was never written, so both an undecodable and an absent
    // file are covered.
    picker.ImageSelected(folder + "/missing.png");
    RunFrames(10);  // the file is read off the game thread
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(picker.loadedImage, nullptr);
    // The path is not remembered either, so a bad choice leaves nothing behind in the saved
    // preferences.
    EXPECT_FALSE(knickets::QFPlayerPrefs::HasKey(knickets::CameraRollPicker::LAST_CAMERA_ROLL_PATH));
}

}  // namespace
