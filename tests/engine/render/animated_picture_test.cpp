// Moving pictures: every frame of a GIF, played in real time with a frame-time factor.
#include "engine/render/animated_picture.hpp"

#include <filesystem>
#include <fstream>

#include "engine/core/assets.hpp"
#include "engine/core/time.hpp"
#include "ui_fixture.hpp"

using namespace engine;
using namespace palette;

namespace {

/// A 1x1 GIF of two frames, pink for 0.1 s then sky for 0.2 s, looping.
std::vector<uint8_t> TwoFrameGif() {
    std::vector<uint8_t> gif = {'G',  'I',  'F',  '8',  '9',  'a',  1, 0, 1, 0, 0x81, 0, 0,
                                0xff, 0x6f, 0xae, 0x56, 0xc2, 0xff, 0, 0, 0, 0, 0,    0};
    const uint8_t loop[] = {0x21, 0xff, 0x0b, 'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0', 3, 1, 0, 0, 0};
    gif.insert(gif.end(), std::begin(loop), std::end(loop));
    // Each frame: a delay in hundredths, one pixel, and its colour index coded as clear, index, end.
    auto frame = [&](uint8_t delay, uint8_t codedLow) {
        const uint8_t bytes[] = {0x21, 0xf9, 4, 0, delay, 0, 0, 0, 0x2c,     0,    0, 0,
                                 0,    1,    0, 1, 0,     0, 2, 2, codedLow, 0x01, 0};
        gif.insert(gif.end(), std::begin(bytes), std::end(bytes));
    };
    frame(10, 0x44);
    frame(20, 0x4c);
    gif.push_back(0x3b);
    return gif;
}

}  // namespace

TEST(AnimatedImageCodec, DecodesEveryFrameWithItsTime) {
    std::string why;
    const auto gif = AnimatedImage::Decode(TwoFrameGif(), &why);
    ASSERT_TRUE(gif) << why;
    ASSERT_EQ(gif->frames.size(), 2u);
    EXPECT_TRUE(RenderTest::Near(gif->frames[0].At(0, 0), kPink));
    EXPECT_TRUE(RenderTest::Near(gif->frames[1].At(0, 0), kSky));
    EXPECT_FLOAT_EQ(gif->seconds[0], 0.1f);
    EXPECT_FLOAT_EQ(gif->seconds[1], 0.2f);
    EXPECT_FALSE(AnimatedImage::Decode({'G', 'I', 'F'}, &why));
    const auto still = AnimatedImage::Decode(Image(2, 2, kMint).EncodePng());
    ASSERT_TRUE(still);
    EXPECT_EQ(still->frames.size(), 1u);
}

class MovingPicture : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        folder_ = std::filesystem::temp_directory_path() / "knickets_gif_test";
        std::filesystem::create_directories(folder_);
        const auto bytes = TwoFrameGif();
        std::ofstream(folder_ / "howto.gif", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        previousRoot_ = Assets::Root();
        Assets::SetRoot(folder_.string());
    }
    void TearDown() override {
        Time::SetScale(1);
        Assets::SetRoot(previousRoot_);
        std::filesystem::remove_all(folder_);
        RenderTest::TearDown();
    }
    std::filesystem::path folder_;
    std::string previousRoot_;
};

TEST_F(MovingPicture, LoopsInRealTimeWhileTheGameIsPaused) {
    Object& canvas = ScreenCanvas(Root("Canvas"));
    auto& player = Element(canvas, "Gif", {0, 0, 50, 50}).Add<AnimatedPicture>();
    player.fileName = "howto";
    player.frameTimeFactor = 2;  // 0.2 s, then 0.4 s
    ASSERT_TRUE(player.Initialise());
    Time::SetScale(0);
    EXPECT_TRUE(Near(Pixel(Draw(), 25, 25), kPink));
    RunFrames(11);  // 0.183 s
    EXPECT_EQ(player.Frame(), 0);
    RunFrames(2);  // 0.217 s
    EXPECT_EQ(player.Frame(), 1);
    EXPECT_TRUE(Near(Pixel(Draw(), 25, 25), kSky));
    RunFrames(24);  // past 0.6 s: round again
    EXPECT_EQ(player.Frame(), 0);
}

TEST_F(MovingPicture, MissingFileIsLoggedAndDrawsNothing) {
    Object& canvas = ScreenCanvas(Root("Canvas"));
    auto& player = Element(canvas, "Gif", {0, 0, 50, 50}).Add<AnimatedPicture>();
    player.fileName = "nothing-here";
    EXPECT_FALSE(player.Initialise());
    EXPECT_FALSE(player.IsLoaded());
    EXPECT_TRUE(Near(Pixel(Draw(), 25, 25), kPaper));
}
