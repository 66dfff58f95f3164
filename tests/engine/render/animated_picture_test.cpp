// Animated pictures play in real time, loop, and say when they cannot.
#include <gtest/gtest.h>

#include <gif_lib.h>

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
// The clips below are written with giflib, four colours: red, green, blue, white.
enum : uint8_t { RED, GREEN, BLUE, WHITE };

struct ClipFrame {
    int x, y, width, height;
    std::vector<uint8_t> pixels;  // colour indices, top row first
    int disposal = DISPOSE_DO_NOT;
    int transparent = NO_TRANSPARENT_COLOR;
};

int AppendTo(GifFileType* gif, const GifByteType* bytes, int count) {
    auto& out = *static_cast<std::vector<uint8_t>*>(gif->UserData);
    out.insert(out.end(), bytes, bytes + count);
    return count;
}

std::vector<uint8_t> WriteClip(int width, int height, const std::vector<ClipFrame>& frames) {
    std::vector<uint8_t> out;
    int error = 0;
    GifFileType* gif = EGifOpen(&out, AppendTo, &error);
    EGifSetGifVersion(gif, true);
    const GifColorType colours[] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
    ColorMapObject* map = GifMakeMapObject(4, colours);
    EGifPutScreenDesc(gif, width, height, 2, 0, map);
    for (const ClipFrame& f : frames) {
        const GraphicsControlBlock control{f.disposal, false, 5, f.transparent};
        GifByteType extension[4];
        EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(EGifGCBToExtension(&control, extension)),
                         extension);
        EGifPutImageDesc(gif, f.x, f.y, f.width, f.height, false, nullptr);
        for (int row = 0; row < f.height; ++row)
            EGifPutLine(gif, const_cast<GifPixelType*>(&f.pixels[static_cast<size_t>(row * f.width)]), f.width);
    }
    EGifCloseFile(gif, &error);
    GifFreeMapObject(map);
    return out;
}

ClipFrame Fill(int x, int y, int width, int height, uint8_t colour) {
    return {x, y, width, height, std::vector<uint8_t>(static_cast<size_t>(width * height), colour)};
}

}  // namespace

using AnimatedPictures = RenderTest;

TEST_F(AnimatedPictures, EachFrameIsDrawnOverWhatTheOnesBeforeLeft) {
    // Red, then a blue patch whose middle is see-through, then a white patch that goes again before the
    // next frame, then a green one cleared to nothing after it.
    ClipFrame patch = Fill(2, 2, 4, 4, BLUE);
    patch.transparent = GREEN;
    for (int i : {5, 6, 9, 10}) patch.pixels[i] = GREEN;
    ClipFrame undone = Fill(0, 0, 2, 2, WHITE);
    undone.disposal = DISPOSE_PREVIOUS;
    ClipFrame cleared = Fill(6, 6, 2, 2, GREEN);
    cleared.disposal = DISPOSE_BACKGROUND;
    const auto picture = AnimatedPicture::Decode(
        WriteClip(8, 8, {Fill(0, 0, 8, 8, RED), patch, undone, cleared, Fill(7, 0, 1, 1, BLUE)}));
    ASSERT_TRUE(picture);
    ASSERT_EQ(picture->FrameCount(), 5);
    EXPECT_FLOAT_EQ(picture->Length(), 0.25f);

    struct Seen {
        int frame, x, y;
        Color colour;
    };
    const Color red{1, 0, 0, 1}, blue{0, 0, 1, 1}, white{1, 1, 1, 1}, green{0, 1, 0, 1}, none{0, 0, 0, 0};
    for (const Seen& c : std::vector<Seen>{{1, 2, 2, blue},
                                           {1, 3, 3, red},
                                           {1, 0, 0, red},  // the patch's see-through middle shows the red
                                           {2, 0, 0, white},
                                           {2, 2, 2, blue},  // the white patch over the last frame
                                           {3, 0, 0, red},
                                           {3, 7, 7, green},
                                           {3, 3, 3, red},  // the white undone; the green drawn
                                           {4, 7, 7, none},
                                           {4, 7, 0, blue},
                                           {4, 2, 2, blue}}) {  // the green cleared to nothing
        const Image frame = picture->FrameImage(c.frame);
        EXPECT_EQ(frame.At(c.x, c.y), c.colour) << "frame " << c.frame << " at " << c.x << "," << c.y;
    }
    // Going back starts over, and gives the same frames again.
    EXPECT_EQ(picture->FrameImage(0).At(3, 3), red);
    EXPECT_EQ(picture->FrameImage(0).At(2, 2), red);
    EXPECT_EQ(picture->FrameImage(2).At(0, 0), white);
}

TEST_F(AnimatedPictures, ALongClipHoldsItsFileAndOneFrameNotEveryFrame) {
    constexpr int W = 320, H = 180, FRAMES = 120;
    std::vector<ClipFrame> frames;
    for (int i = 0; i < FRAMES; ++i) {
        ClipFrame f = Fill(0, 0, W, H, i % 2 ? GREEN : RED);
        for (int y = 0; y < H; ++y) f.pixels[static_cast<size_t>(y * W + i)] = BLUE;  // a bar that sweeps right
        frames.push_back(std::move(f));
    }
    const std::vector<uint8_t> file = WriteClip(W, H, frames);
    const auto picture = AnimatedPicture::Decode(file);
    ASSERT_TRUE(picture);
    ASSERT_EQ(picture->FrameCount(), FRAMES);
    const size_t oneFrame = size_t(W) * H * 4;
    size_t most = picture->BytesHeld();
    // Ready to play, it has decoded nothing yet, nor made room for a frame.
    EXPECT_LT(most, file.size() + 64 * 1024);
    for (int loop = 0; loop < 2; ++loop) {
        for (int i = 0; i < FRAMES; ++i) {
            const Image* frame = picture->DecodedFrame(i);
            ASSERT_TRUE(frame) << i;
            ASSERT_EQ(frame->At(i, 90), (Color{0, 0, 1, 1})) << "frame " << i;
            ASSERT_EQ(frame->At(W - 1, 0), i % 2 ? (Color{0, 1, 0, 1}) : (Color{1, 0, 0, 1})) << "frame " << i;
            most = std::max(most, picture->BytesHeld());
        }
    }
    // Every frame unpacked would be FRAMES x oneFrame (27 MB); a couple of frames beside the file is all.
    EXPECT_LT(most, file.size() + 2 * oneFrame + 64 * 1024);
}

TEST_F(AnimatedPictures, AClipThatBreaksOffKeepsItsWholeFrames) {
    std::vector<uint8_t> file =
        WriteClip(8, 8, {Fill(0, 0, 8, 8, RED), Fill(0, 0, 8, 8, GREEN), Fill(0, 0, 8, 8, BLUE)});
    ASSERT_GT(file.size(), 6u);
    file.erase(file.end() - 6, file.end());  // into the last frame's pixels
    const auto picture = AnimatedPicture::Decode(file);
    ASSERT_TRUE(picture);
    ASSERT_EQ(picture->FrameCount(), 2);
    EXPECT_EQ(picture->FrameImage(1).At(4, 4), (Color{0, 1, 0, 1}));
    EXPECT_TRUE(picture->FrameImage(2).Empty());
}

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

TEST_F(AnimatedPictures, APlayerReleasedAtItsLastFrameHoldsNothingAndPlaysAgain) {
    const std::string assets = Assets::Root();
    Assets::SetRoot(KNICKETS_FIXTURES);
    Object& o = Root("Advert");
    auto& image = o.Add<RawImage>();
    auto& player = o.Add<AnimatedPicturePlayer>();
    player.path = "three_frames.gif";
    player.playOnEnable = false;
    const size_t before = Texture::BytesInUse();
    // As an advert does: let go of everything from the hook that hears the clip end.
    player.OnFinished.Add([&] { player.Release(); });
    player.Play();
    ASSERT_TRUE(image.texture);
    RunFrames(60);  // a second: past the last frame
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_FALSE(image.texture);
    EXPECT_EQ(Texture::BytesInUse(), before);
    RunFrames(5);
    EXPECT_FALSE(image.texture) << "nothing is sent again while released";

    player.OnFinished.Clear();
    player.Play();
    ASSERT_TRUE(image.texture) << "read again for the next showing";
    EXPECT_EQ(player.Frame(), 0);
    Assets::SetRoot(assets);
}
