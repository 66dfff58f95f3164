// Pictures in and out: PNG round trips, damaged files, missing sprites and atlases.
#include "engine/render/image.hpp"

#include <filesystem>
#include <fstream>

#include <stdlib.h>  // mkdtemp

#include "engine/core/assets.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/sprites.hpp"
#include "render_fixture.hpp"

using namespace engine;
using namespace palette;

TEST(ImageCodec, PngRoundTripKeepsEveryPixelAndAlpha) {
    // Width and height differ, so swapping them on the way through would show.
    Image image(3, 2);
    image.Set(0, 0, kPink);
    // The last pixel of the last row, half transparent, checks the far end of the data and that
    // alpha survives.
    image.Set(2, 1, Color{0.2f, 0.4f, 0.6f, 0.5f});
    const std::vector<uint8_t> png = image.EncodePng();
    // A PNG opens with an eight-byte signature whose second byte is the letter P; the size is
    // asserted first so that indexing is valid.
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(png[1], 'P');
    const auto back = Image::Decode(png);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width, 3);
    EXPECT_EQ(back->height, 2);
    EXPECT_EQ(back->rgba, image.rgba);
}

TEST(ImageCodec, DamagedOrEmptyBytesGiveAReasonNotACrash) {
    std::vector<uint8_t> png = Image(8, 8, kSky).EncodePng();
    // The header is still whole, so the decoder gets going and only then runs out of data.
    png.resize(png.size() / 2);  // cut off halfway through the pixels
    std::string why;
    EXPECT_FALSE(Image::Decode(png, &why));
    EXPECT_FALSE(why.empty());
    EXPECT_FALSE(Image::Decode({}, &why));
    EXPECT_FALSE(Image::Decode({'n', 'o', 'p', 'e'}, &why));
    EXPECT_FALSE(Image::Load("/no/such/picture.png", &why));
    // The reason has to name the file, or a log line would not tell which picture failed.
    EXPECT_NE(why.find("/no/such/picture.png"), std::string::npos);
}

// Points the asset root at a fresh temporary folder for each test, so the tests write their own
// pictures and load them by relative name. Teardown runs in reverse: the old root returns before
// the folder is deleted, and the base fixture goes last.
class SpriteFiles : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        // A folder of its own: ctest runs the cases of this fixture side by side.
        char pattern[] = "/tmp/knickets-sprites-XXXXXX";
        // mkdtemp replaces the X's in place with a unique ending, which is why the pattern is a
        // writable array and not a pointer to a literal.
        folder_ = mkdtemp(pattern);
        // Made up front because opening a file for writing does not create missing folders.
        std::filesystem::create_directories(folder_ / "Atlases");
        previousRoot_ = Assets::Root();
        Assets::SetRoot(folder_.string());
    }
    void TearDown() override {
        Assets::SetRoot(previousRoot_);
        std::filesystem::remove_all(folder_);
        RenderTest::TearDown();
    }
    void Write(const std::string& path, const std::string& bytes) {
        // The stream is a temporary that closes at the end of the statement, so the bytes are in
        // the file before a test asks for it. Binary mode keeps them untouched.
        std::ofstream(folder_ / path, std::ios::binary) << bytes;
    }
    void Write(const std::string& path, const std::vector<uint8_t>& bytes) {
        // Built from a range, so zero bytes inside a PNG are kept rather than ending the string.
        Write(path, std::string(bytes.begin(), bytes.end()));
    }
    std::filesystem::path folder_;
    std::string previousRoot_;
};

TEST_F(SpriteFiles, LoadedOnceSharedAndFreedWithTheLastHolder) {
    Write("heart.png", Image(4, 4, kPink).EncodePng());
    SpriteRef a = Sprites::Get("heart");
    // The name with and without its extension has to lead to the same sprite object, not merely to
    // an equal one.
    SpriteRef b = Sprites::Get("heart.png");
    ASSERT_TRUE(a);
    EXPECT_EQ(a, b);
    EXPECT_EQ(a->size, Vec2(4, 4));
    // A weak pointer sees whether the sprite is still alive without keeping it so. Once both
    // holders let go, it expires only if the cache holds no strong reference.
    std::weak_ptr<const Sprite> watch = a;
    a.reset();
    b.reset();
    EXPECT_TRUE(watch.expired()) << "nothing else keeps the picture alive";
}

TEST_F(SpriteFiles, ARenamedCopyKeepsThePictureSharedAfterTheOriginalGoes) {
    // The cafe's trophy cells each keep renamed copies of the shop toppers: every cell decoded them again.
    Write("topper.png", Image(8, 8, kPink).EncodePng());
    std::weak_ptr<Texture> texture;
    std::shared_ptr<Sprite> copy;
    {
        SpriteRef original = Sprites::Get("topper");
        texture = original->texture;
        // Copying the sprite copies its shared pointer to the texture, so the pixels live on after
        // the original sprite goes at the end of this block.
        copy = std::make_shared<Sprite>(*original);
        copy->name = "CandyShop";
    }
    const size_t bytes = Texture::BytesInUse();
    SpriteRef again = Sprites::Get("topper");
    // The original sprite is gone, so the cache must find the texture that the copy still holds
    // and put a sprite around it again.
    EXPECT_EQ(again->texture, texture.lock()) << "decoded a second time";
    EXPECT_EQ(Texture::BytesInUse(), bytes);
    EXPECT_EQ(again->size, Vec2(8, 8));
    copy.reset();
    again.reset();
    EXPECT_TRUE(texture.expired()) << "the cache keeps nothing alive by itself";
}

TEST_F(SpriteFiles, AWhitePictureIsKeptAsItsAlphaAndAColouredOneWhole) {
    Image shape(16, 16);
    // Only the middle 8 x 8 pixels are painted, in white that is partly see-through; the picture
    // as a whole still has to count as white.
    for (int y = 4; y < 12; ++y)
        for (int x = 4; x < 12; ++x) shape.Set(x, y, Color{1, 1, 1, 0.8f});
    Write("shape.png", shape.EncodePng());
    Write("tile.png", Image(16, 16, kPink).EncodePng());
    size_t bytes = Texture::BytesInUse();
    SpriteRef white = Sprites::Get("shape");
    const size_t alphaOnly = Texture::BytesInUse() - bytes;
    // Measured afresh, so that the white picture is not counted in the coloured one's size.
    bytes = Texture::BytesInUse();
    SpriteRef pink = Sprites::Get("tile");
    // The smaller levels count as a third of the full size, rounded down by whole-number division:
    // 256 + 85 = 341 bytes here, and 1024 + 341 = 1365 for the coloured picture.
    EXPECT_EQ(alphaOnly, 16 * 16 + 16 * 16 / 3) << "one byte a pixel, with its smaller levels";
    EXPECT_EQ(Texture::BytesInUse() - bytes, 16 * 16 * 4 + 16 * 16 * 4 / 3);
    EXPECT_TRUE(shape.IsWhite());
    EXPECT_FALSE(Image(16, 16, kPink).IsWhite());
    EXPECT_FALSE(Image(0, 0).IsWhite()) << "nothing to see is not a white picture";
}

TEST_F(SpriteFiles, AReducedPictureKeepsItsSizeOnASmallerTextureApartFromTheWholeOne) {
    // 64 x 32 at most 16 on a side: two halvings, to 16 x 8; a renamed copy's texture keeps the size too.
    Write("walker.png", Image(64, 32, kPink).EncodePng());
    // Held throughout, so the reduced request is made while the full texture is loaded and must
    // not simply hand that one back.
    SpriteRef whole = Sprites::Get("walker");
    std::weak_ptr<Texture> texture;
    std::shared_ptr<Sprite> copy;
    {
        SpriteRef reduced = Sprites::FindReduced("walker", 16);
        ASSERT_TRUE(reduced);
        EXPECT_NE(reduced->texture, whole->texture);
        EXPECT_EQ(reduced->size, Vec2(64, 32)) << "placed and sized as the whole picture";
        EXPECT_EQ(reduced->texture->Width(), 16);
        EXPECT_EQ(reduced->texture->Height(), 8);
        // Asking again with the same limit while the sprite is held returns the same object.
        EXPECT_EQ(Sprites::FindReduced("walker", 16), reduced);
        texture = reduced->texture;
        copy = std::make_shared<Sprite>(*reduced);
    }
    // The first reduced sprite is gone and only the copy holds its texture. The size must still be
    // 64 x 32; taking it from the texture found would give 16 x 8.
    SpriteRef again = Sprites::FindReduced("walker", 16);
    EXPECT_EQ(again->texture, texture.lock());
    EXPECT_EQ(again->size, Vec2(64, 32));
    EXPECT_EQ(whole->texture->Width(), 64) << "the whole picture is left as it is";
    EXPECT_EQ(Sprites::FindReduced("walker", 128)->texture->Width(), 64) << "a picture already small is not halved";
}

TEST_F(SpriteFiles, MissingOrDamagedPictureLogsOnceAndShowsTheFallback) {
    // The signature is right and the rest is not, so a check of the first bytes alone would let
    // this file through.
    Write("broken.png", std::string("\x89PNG\r\n\x1a\n garbage"));
    std::vector<std::string> errors;
    auto previous = Log::SetListener([&](const LogLine& line) {
        if (line.level == LogLevel::Error) errors.push_back(line.text);
    });
    SpriteRef missing = Sprites::Get("nowhere");
    Sprites::Get("nowhere");
    SpriteRef broken = Sprites::Get("broken");
    // The listener writes to a local vector, so it has to be replaced before the test returns.
    Log::SetListener(previous);
    EXPECT_EQ(missing, Sprites::Fallback());
    EXPECT_EQ(broken, Sprites::Fallback());
    EXPECT_EQ(errors.size(), 2u) << "one line per picture, not per request";
    // Find reports a missing picture as empty, where Get hands out the fallback.
    EXPECT_FALSE(Sprites::Find("nowhere"));

    // The fallback is drawn, loud and clear, rather than nothing.
    Object& eye = Root("Camera");
    auto& camera = eye.Add<Camera>();
    camera.orthographic = true;
    // A view only 0.4 units high gives 450 pixels per unit, so a point 5 pixels off the middle is
    // about 0.01 units from the sprite's origin.
    camera.orthographicSize = 0.2f;
    // Mint is neither of the two colours accepted below, so a frame showing only background fails.
    camera.backgroundColor = kMint;
    eye.transform.SetPosition({0, 0, -1});
    Root("Sprite").Add<SpriteRenderer>().sprite = missing;
    const Image frame = Draw();
    EXPECT_TRUE(Near(Pixel(frame, kWidth / 2 + 5, kHeight / 2 + 5), kPink) ||
                Near(Pixel(frame, kWidth / 2 + 5, kHeight / 2 + 5), kPaper));
}

TEST_F(SpriteFiles, AtlasSpritesShareOnePageAndDrawInOneCall) {
    // The left half of the page stays pink for the gem and the right half turns blue for the coin,
    // so a wrong rect shows as a wrong colour.
    Image page(8, 4, kPink);
    for (int y = 0; y < 4; ++y)
        for (int x = 4; x < 8; ++x) page.Set(x, y, kSky);
    Write("Atlases/props.png", page.EncodePng());
    Write("Atlases/props.json", std::string(R"({"page": "props.png", "sprites": [
        {"name": "Gem", "rect": [0, 0, 4, 4], "pixelsPerUnit": 4},
        {"name": "Coin", "rect": [4, 0, 4, 4], "pixelsPerUnit": 4, "pivot": [0, 0]}]})"));
    ASSERT_TRUE(Sprites::LoadAtlas("Atlases/props"));
    SpriteRef gem = Sprites::Get("Atlases/props/Gem");
    // Named takes the sprite's bare name, while Get above goes through the atlas's path.
    SpriteRef coin = Sprites::Named("Coin");
    ASSERT_TRUE(gem && coin);
    EXPECT_EQ(gem->texture, coin->texture);
    // The coin's rect starts at pixel 4 of a page 8 wide, hence 0.5.
    EXPECT_FLOAT_EQ(coin->uv.x, 0.5f);
    EXPECT_EQ(coin->pivot, Vec2(0, 0));

    Object& eye = Root("Camera");
    auto& camera = eye.Add<Camera>();
    camera.orthographic = true;
    camera.backgroundColor = kPaper;
    eye.transform.SetPosition({0, 0, -10});
    Object& a = Root("Gem");
    a.transform.SetPosition({-2, 0, 0});
    a.Add<SpriteRenderer>().sprite = gem;
    Object& b = Root("Coin");
    b.transform.SetPosition({2, 0, 0});
    b.Add<SpriteRenderer>().sprite = coin;
    const Image frame = Draw();
    // Two renderers, one draw: possible because both sprites use the same page texture.
    EXPECT_EQ(Renderer::LastFrame().drawCalls, 1);
    EXPECT_TRUE(Near(Pixel(frame, kWidth / 2 - 36, kHeight / 2), kPink));
    // Each sprite is 4 pixels at 4 per unit, so 1 unit or 18 screen pixels wide. The coin's pivot
    // is its lower left corner, so from x 2 it covers 36 to 54 pixels right of the middle and 0 to
    // 18 above it; 45 and 9 are its centre. The gem is centred on its position, 36 to the left.
    EXPECT_TRUE(Near(Pixel(frame, kWidth / 2 + 45, kHeight / 2 + 9), kSky));

    Write("Atlases/bad.json", std::string("{ not json"));
    EXPECT_FALSE(Sprites::LoadAtlas("Atlases/bad"));
    Sprites::UnloadAtlas("Atlases/props");
}
