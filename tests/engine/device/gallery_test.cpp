/*
 * Saves small pictures through Gallery and picks them through DesktopPicturePicker, checking what
 * is kept, refused and cropped, and where it lands. The gallery's folder is shared static state,
 * so tests that set it put it back at the end. The picker's answers come through a callback on a
 * later frame, and each answer is noted together with the pauses heard so far, which fixes the
 * order of the two.
 */
#include <cstdlib>
#include <fstream>

#include "device_fixture.hpp"
#include "engine/device/gallery.hpp"
#include "engine/device/picture_picker.hpp"
#include "engine/scene/component.hpp"

using namespace engine;

namespace {

// A 2 x 2 RGBA picture, red over green.
const std::vector<uint8_t> TINY_PNG = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00, 0x00,
    0x02, 0x00, 0x00, 0x00, 0x02, 0x08, 0x06, 0x00, 0x00, 0x00, 0x72, 0xb6, 0x0d, 0x24, 0x00, 0x00, 0x00, 0x11, 0x49,
    0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8, 0xcf, 0xc0, 0xf0, 0x1f, 0x84, 0x41, 0x08, 0x0c, 0x01, 0x45, 0xcc, 0x07,
    0xf9, 0xca, 0x27, 0x19, 0xcf, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

TEST_F(DeviceTest, GallerySavesPicturesAndOffersOnlyRealOnes) {
    Gallery::SetFolder((folder_ / "Pictures" / Gallery::FOLDER_NAME).string());
    std::string error;
    const auto first = Gallery::SavePng(TINY_PNG, "My sticker!/../x", &error);
    ASSERT_TRUE(first) << error;
    // The space, the "!" and the "/../" are all dropped from the title, so it cannot lead out of
    // the gallery folder.
    EXPECT_EQ(std::filesystem::path(*first).filename(), "Mystickerx.png");
    // This title is what the first one became after cleaning, so both want the same file name.
    const auto second = Gallery::SavePng(TINY_PNG, "Mystickerx", &error);
    ASSERT_TRUE(second) << error;
    EXPECT_NE(*first, *second);  // never written over

    auto broken = TINY_PNG;
    // Forty bytes still hold the whole PNG signature and header chunk (8 + 25 bytes), so looking
    // at those alone would let this one pass.
    broken.resize(40);
    for (const auto& bytes : {broken, std::vector<uint8_t>{'h', 'i'}, std::vector<uint8_t>{}}) {
        EXPECT_FALSE(Gallery::SavePng(bytes, "bad", &error));
        EXPECT_FALSE(error.empty());
    }
    // Written past SavePng, so Pictures has to look inside the files: the .png ending alone must
    // not be enough.
    std::ofstream(folder_ / "Pictures" / Gallery::FOLDER_NAME / "notes.png") << "not a picture";
    std::ofstream(folder_ / "Pictures" / Gallery::FOLDER_NAME / "cut.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(broken.data()), std::streamsize(broken.size()));

    const auto pictures = Gallery::Pictures();
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_TRUE((pictures[0] == *first && pictures[1] == *second) || (pictures[0] == *second && pictures[1] == *first));
    EXPECT_FALSE(Gallery::IsPicture((folder_ / "Pictures" / Gallery::FOLDER_NAME / "notes.png").string(), &error));
    Gallery::SetFolder("");
}

TEST_F(DeviceTest, GalleryIsKnicketsInTheUsersPicturesFolder) {
    auto keep = [](const char* name) {
        // Copied into a string because a later setenv may change what getenv points to; nullopt
        // marks a variable that was not set and has to be unset again.
        return std::getenv(name) ? std::optional<std::string>(std::getenv(name)) : std::nullopt;
    };
    const auto home = keep("HOME");
    const auto config = keep("XDG_CONFIG_HOME");
    ::setenv("HOME", folder_.c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (folder_ / "config").c_str(), 1);
    EXPECT_EQ(Gallery::Folder(), (folder_ / "Pictures" / "Knickets").string());
    std::filesystem::create_directories(folder_ / "config");
    std::ofstream(folder_ / "config" / "user-dirs.dirs") << "# written by xdg-user-dirs-update\n"
                                                            "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
                                                            "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
    // HOME is the same as before and only the new file changes the answer, so Folder does not hold
    // on to its first result, and it fills in $HOME itself.
    EXPECT_EQ(Gallery::Folder(), (folder_ / "Bilder" / "Knickets").string());
    for (const auto& [name, value] : {std::pair{"HOME", home}, std::pair{"XDG_CONFIG_HOME", config}})
        value ? ::setenv(name, value->c_str(), 1) : ::unsetenv(name);
}

// 4 x 2: two red columns, then two blue.
const std::vector<uint8_t> WIDE_PNG = {0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49,
                                       0x48, 0x44, 0x52, 0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00, 0x02, 0x08, 0x06,
                                       0x00, 0x00, 0x00, 0x7f, 0xa8, 0x7d, 0x63, 0x00, 0x00, 0x00, 0x14, 0x49, 0x44,
                                       0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8, 0xcf, 0xc0, 0xf0, 0x1f, 0x84, 0xa1, 0xd4,
                                       0x7f, 0x06, 0x74, 0x01, 0x00, 0x07, 0x29, 0x0f, 0xf1, 0xf7, 0x0e, 0x93, 0x9d,
                                       0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

struct PauseLog : Component {
    std::string heard;
    void OnAppPause(bool paused) override { heard += paused ? "P" : "R"; }
};

TEST_F(DeviceTest, PickerCropsTheChosenPictureAndAnswersAfterTheResume) {
    Gallery::SetFolder((folder_ / "Gallery").string());
    const auto wide = Gallery::SavePng(WIDE_PNG, "wide");
    ASSERT_TRUE(wide);
    auto& pauses = Root("Ear").Add<PauseLog>();
    DesktopPicturePicker picker;
    std::vector<std::string> answers;
    auto answer = [&](const std::string& file) {
        const auto size = Gallery::PictureSize(file);
        answers.push_back(size ? fmt::format("{}x{} {}", size->first, size->second, pauses.heard)
                               : "none " + pauses.heard);
    };

    // At a ratio of 1 the 4 x 2 picture is cut to 2 x 2, as wide as it is high.
    picker.Open(1.f, answer);
    RunFrames(1);
    EXPECT_EQ(pauses.heard, "P");
    EXPECT_EQ(picker.Offered(), std::vector<std::string>{*wide});
    std::string error;
    EXPECT_FALSE(picker.Choose("/etc/passwd", &error));  // only what the gallery offers
    // A refused choice does not end the pick.
    EXPECT_TRUE(picker.IsOpen());
    ASSERT_TRUE(picker.Choose(*wide, &error)) << error;
    EXPECT_TRUE(answers.empty());  // never inside the call
    RunFrames(1);
    picker.Open(0.f, answer);  // its own shape
    RunFrames(1);
    ASSERT_TRUE(picker.Choose(*wide, &error)) << error;
    RunFrames(1);
    picker.Open(1.f, answer);
    // Cancelled before a frame has run, it still gives its pause, its resume and one answer, here
    // the "none" entry.
    picker.Cancel();
    RunFrames(2);
    EXPECT_EQ(answers, (std::vector<std::string>{"2x2 PR", "4x2 PRPR", "none PRPRPR"}));
    EXPECT_FALSE(picker.IsOpen());
    // Only the latest pick is kept in the data folder.
    int picked = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder_))
        picked += entry.path().filename().string().starts_with(DesktopPicturePicker::PICKED_PREFIX);
    // Two picks went through and the third was cancelled, so one older file must have been
    // removed.
    EXPECT_EQ(picked, 1);
    Gallery::SetFolder("");
}

}  // namespace
