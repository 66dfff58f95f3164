// Pictures decoded on the worker arrive on the graphics card whole, level for level what a picture loaded
// at once holds, a band at a time; a scripted run gets them on a fixed frame; loads whose owners are gone
// are dropped without harm.
#include "engine/core/picture_load.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "engine/core/assets.hpp"
#include "engine/render/gl.hpp"
#include "engine/render/image.hpp"
#include "engine/render/mip_levels.hpp"
#include "engine/render/texture.hpp"
#include "render_fixture.hpp"

using namespace engine;

namespace {

namespace fs = std::filesystem;

/// Every pixel its own: red and green climb, blue is a checker, alpha varies.
Image Pattern(int width, int height) {
    Image image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint8_t* p = image.rgba.data() + (static_cast<size_t>(y) * width + x) * 4;
            p[0] = static_cast<uint8_t>(x * 7);
            p[1] = static_cast<uint8_t>(y * 5);
            p[2] = (x + y) % 2 ? 255 : 0;
            p[3] = static_cast<uint8_t>(128 + (x * y) % 128);
        }
    return image;
}

class PictureLoads : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        folder_ = fs::temp_directory_path() / ("knickets-picture-load-" + std::to_string(::getpid()));
        fs::create_directories(folder_);
    }
    void TearDown() override {
        PictureLoad::SetFrameLocked(true);
        std::error_code ec;
        fs::remove_all(folder_, ec);
        RenderTest::TearDown();
    }
    std::string Save(const std::string& name, const Image& image) {
        const std::string file = (folder_ / name).string();
        EXPECT_TRUE(image.SavePng(file));
        return file;
    }
    /// Frames until `load` has its picture (or has failed), waiting a little for the worker between them.
    static SpriteRef Arrive(PictureLoad& load, int* frames = nullptr) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        int n = 0;
        SpriteRef sprite;
        while (!(sprite = load.Poll()) && !load.Failed() && std::chrono::steady_clock::now() < until) {
            RunFrames(1);
            ++n;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        if (frames) *frames = n;
        return sprite;
    }

    fs::path folder_;
};

TEST_F(PictureLoads, ADecodedPictureArrivesWholeAndAsALoadAtOnceHoldsIt) {
    PictureLoad::SetFrameLocked(false);  // as in the game
    struct Case {
        int width, height;
        bool mipmaps;
    };
    // Odd sizes, so that every level drops a row or column; the large one is sent over several frames.
    for (const Case c : {Case{37, 21, true}, Case{37, 21, false}, Case{600, 333, true}}) {
        const Image picture = Pattern(c.width, c.height);
        const std::string file = Save("pattern.png", picture);
        PictureLoad load = PictureLoad::File(file, c.mipmaps);
        EXPECT_EQ(load.Key(), file);
        int frames = 0;
        const SpriteRef sprite = Arrive(load, &frames);
        ASSERT_TRUE(sprite && sprite->texture) << load.Why();
        EXPECT_EQ(sprite->size, Vec2(static_cast<float>(c.width), static_cast<float>(c.height)));
        EXPECT_EQ(load.Poll(), sprite) << "the same picture from then on";
        EXPECT_TRUE(load.Done());
        if (static_cast<size_t>(c.width) * c.height * 4 > PictureLoad::FRAME_UPLOAD_BYTES) {
            EXPECT_GT(frames, 1) << "a large picture is sent over more than one frame";
        }

        const auto direct = Texture::Create(*Image::Load(file), true, c.mipmaps);
        int w = c.width, h = c.height;
        for (int level = 0;; ++level) {
            EXPECT_EQ(ReadLevel(*sprite->texture, level, w, h).rgba, ReadLevel(*direct, level, w, h).rgba)
                << c.width << "x" << c.height << " level " << level;
            if (!c.mipmaps || (w == 1 && h == 1)) break;
            w = std::max(1, w / 2);
            h = std::max(1, h / 2);
        }
    }
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(PictureLoads, AShippedPictureCanBeReadNoLargerThanItIsDrawn) {
    PictureLoad::SetFrameLocked(false);
    const std::string root = Assets::Root();
    Assets::SetRoot(folder_.string());
    const Image picture = Pattern(64, 40);
    Save("cell.png", picture);
    struct Case {
        int largestSide, width, height;
    };
    // Halved while a side is longer: a side already within it, or none asked, keeps the picture whole.
    for (const Case c : {Case{0, 64, 40}, Case{64, 64, 40}, Case{40, 32, 20}, Case{20, 16, 10}}) {
        SCOPED_TRACE(c.largestSide);
        PictureLoad load = PictureLoad::Asset("cell", false, c.largestSide);
        const SpriteRef sprite = Arrive(load);
        ASSERT_TRUE(sprite && sprite->texture) << load.Why();
        EXPECT_EQ(sprite->texture->Width(), c.width);
        EXPECT_EQ(sprite->texture->Height(), c.height);
        EXPECT_EQ(sprite->size, Vec2(64, 40)) << "the sprite keeps the whole picture's size";
        Image expected = picture;
        while (expected.width > c.width) expected = HalvePicture(expected);
        EXPECT_EQ(ReadLevel(*sprite->texture, 0, c.width, c.height).rgba,
                  ReadLevel(*Texture::Create(expected), 0, c.width, c.height).rgba);
    }
    Assets::SetRoot(root);
}

TEST_F(PictureLoads, WhatIsNoPictureFailsWithAReason) {
    std::ofstream(folder_ / "words.png") << "not a picture at all";
    for (const std::string& file : {(folder_ / "words.png").string(), (folder_ / "absent.png").string()}) {
        PictureLoad load = PictureLoad::File(file);
        EXPECT_EQ(Arrive(load), nullptr);
        EXPECT_TRUE(load.Failed()) << file;
        EXPECT_TRUE(load.Done());
        EXPECT_FALSE(load.Why().empty());
    }
}

TEST_F(PictureLoads, AScriptedRunGetsItsPictureOnTheSameFrameEveryTime) {
    PictureLoad::SetFrameLocked(true);
    const std::string file = Save("small.png", Pattern(16, 16));
    for (int run = 0; run < 3; ++run) {
        PictureLoad load = PictureLoad::File(file);
        int frames = 0;
        while (!load.Poll()) {
            ASSERT_LT(frames, 100);
            RunFrames(1);
            ++frames;
        }
        EXPECT_EQ(frames, PictureLoad::LOCKED_FRAMES) << "run " << run;
    }
}

TEST_F(PictureLoads, LoadsWhoseOwnersAreGoneAreDroppedSafely) {
    PictureLoad::SetFrameLocked(false);
    const std::string file = Save("large.png", Pattern(900, 700));
    // Owners that go away at once, while the worker decodes, and halfway through sending.
    for (int i = 0; i < 12; ++i) {
        auto owner = std::make_unique<PictureLoad>(PictureLoad::File(file, true));
        if (i % 3 == 1) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        if (i % 3 == 2) {
            while (!owner->Poll() && PictureLoad::Waiting() > 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            RunFrames(1);
            owner->Poll();
        }
        owner.reset();
    }
    PictureLoad moved = PictureLoad::File(file);
    PictureLoad other = std::move(moved);
    other = PictureLoad::File(file);  // the first is let go
    other.Cancel();
    EXPECT_FALSE(other);
    EXPECT_EQ(other.Poll(), nullptr);

    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (PictureLoad::Waiting() > 0 && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(PictureLoad::Waiting(), 0u) << "nothing is left for the worker";
    // And the worker goes on serving.
    PictureLoad after = PictureLoad::File(file);
    EXPECT_NE(Arrive(after), nullptr);
}

// A page's worth asked for at once is not all decoded before any of it is sent: the worker stays a few frames'
// sending ahead. Everything still arrives, in order, and what is let go no longer counts.
TEST_F(PictureLoads, TheWorkerDecodesOnlySoFarAheadOfTheSending) {
    PictureLoad::SetFrameLocked(false);
    const std::string file = Save("cell.png", Pattern(256, 256));  // 256 KiB decoded
    constexpr size_t PICTURE_BYTES = 256 * 256 * 4;
    constexpr size_t AHEAD_BOUND = 16 * PictureLoad::FRAME_UPLOAD_BYTES + PICTURE_BYTES;
    std::vector<PictureLoad> loads;
    for (int i = 0; i < 60; ++i) loads.push_back(PictureLoad::File(file));  // 15 MiB in all
    std::this_thread::sleep_for(std::chrono::milliseconds(300));            // the worker, unhurried
    EXPECT_LE(PictureLoad::DecodedBytes(), AHEAD_BOUND);
    EXPECT_GT(PictureLoad::Waiting(), 0u) << "the rest wait their turn";

    size_t most = 0;
    for (PictureLoad& load : loads) {
        EXPECT_NE(Arrive(load), nullptr);
        most = std::max(most, PictureLoad::DecodedBytes());
    }
    EXPECT_LE(most, AHEAD_BOUND);
    EXPECT_EQ(PictureLoad::DecodedBytes(), 0u) << "all sent";

    // Decoded and never taken, then let go: the worker is free to go ahead again.
    for (int i = 0; i < 10; ++i) loads[i] = PictureLoad::File(file);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (PictureLoad::Waiting() > 0 && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(PictureLoad::DecodedBytes(), 10 * PICTURE_BYTES);
    loads.clear();
    EXPECT_EQ(PictureLoad::DecodedBytes(), 0u);
}

}  // namespace
