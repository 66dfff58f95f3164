// Animated pictures play in real time, loop, and say when they cannot.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/assets.hpp"
#include "engine/render/animated_picture.hpp"
#include "engine/ui/raw_image.hpp"
#include "ui_fixture.hpp"

using namespace engine;

namespace {
std::vector<uint8_t> Fixture(const std::string& name) {
    std::ifstream in(std::string(KNICKETS_FIXTURES) + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}
}  // namespace

using AnimatedPictures = RenderTest;

TEST_F(AnimatedPictures, DecodesEveryFrameWithItsTime) {
    const auto picture = AnimatedPicture::Decode(Fixture("three_frames.gif"));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->FrameCount(), 3);
    EXPECT_EQ(picture->width, 8);
    EXPECT_FLOAT_EQ(picture->Length(), 0.3f);
    // Packed frames come back whole and distinct; past the end there is nothing.
    const Image first = picture->FrameImage(0), second = picture->FrameImage(1);
    ASSERT_EQ(first.width, 8);
    ASSERT_EQ(first.rgba.size(), second.rgba.size());
    EXPECT_NE(first.rgba, second.rgba);
    EXPECT_TRUE(picture->FrameImage(3).Empty());
}

TEST_F(AnimatedPictures, SomethingElseIsRefusedWithAReason) {
    std::string error;
    EXPECT_FALSE(AnimatedPicture::Decode(Fixture("not_a_picture.gif"), &error));
    EXPECT_FALSE(error.empty());
}

TEST_F(AnimatedPictures, PlayerLoopsInRealTimeWhilePausedAndFinishesEachLoop) {
    const std::string assets = Assets::Root();
    Assets::SetRoot(KNICKETS_FIXTURES);
    Object& o = Root("HowTo");
    o.SetActive(false);
    auto& image = o.Add<RawImage>();
    auto& player = o.Add<AnimatedPicturePlayer>();
    player.path = "three_frames.gif";
    player.frameTimeFactor = 2;  // each frame 0.2 s
    int finished = 0;
    player.OnFinished.Add([&] { ++finished; });
    const size_t before = Texture::BytesInUse();
    o.SetActive(true);
    ASSERT_TRUE(player.IsPlaying());
    // Only the frame on show is on the card, not one texture for each of the three.
    ASSERT_TRUE(image.texture);
    EXPECT_EQ(Texture::BytesInUse() - before, size_t(image.texture->Width()) * image.texture->Height() * 4);
    const auto first = image.texture;
    Time::SetScale(0);
    RunFrames(12);  // 0.2 s
    EXPECT_EQ(player.Frame(), 1);
    EXPECT_EQ(image.texture, first);  // one texture, refilled with each frame in turn
    RunFrames(24);                    // 0.6 s in all: the last frame has shown and it looped
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(player.Frame(), 0);
    Time::SetScale(1);
    Assets::SetRoot(assets);
}
