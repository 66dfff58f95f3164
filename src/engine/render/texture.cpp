/*
 * Puts pictures on the graphics card as GL textures and sends pixels to them whole, in bands, in
 * blocks or level by level. Pictures come top row first but a texture holds its bottom row first,
 * so rows are turned over before an upload, except in SendLevelRows, whose caller has done so
 * already. A texture keeps either RGBA or, with coverage_ set, a single byte a pixel that is
 * sampled as white with that alpha. A shared byte total follows each change of size, and each
 * texture remembers the GL context generation that its handle belongs to.
 */
#include "engine/render/texture.hpp"

#include <algorithm>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/render/gl.hpp"
#include "engine/render/gpu.hpp"
#include "engine/render/mip_levels.hpp"

namespace engine {

namespace {
size_t bytesInUse = 0;  // textures are made and dropped on the main thread only

/// The picture with its bottom row first, as textures are sampled with v = 0 at the bottom.
Image FlippedPicture(const Image& image) {
    Image flipped;
    flipped.width = image.width;
    flipped.height = image.height;
    flipped.rgba.resize(image.rgba.size());
    const size_t stride = static_cast<size_t>(image.width) * 4;
    // An empty picture has no bytes to copy from, so it keeps its size and is returned without
    // pixels.
    for (int y = 0; y < image.height && !image.rgba.empty(); ++y)
        std::copy_n(image.rgba.data() + (image.height - 1 - y) * stride, stride, flipped.rgba.data() + y * stride);
    return flipped;
}
}  // namespace

size_t Texture::BytesInUse() {
    return bytesInUse;
}

bool Texture::Current() const {
    return generation_ == gpu::Generation();
}

// For example, 256 x 256 RGBA is 262144 bytes, and 349525 with mipmaps; as coverage it is 65536.
// The result depends on the size and both flags, so the running total must be lowered before any
// of them changes and raised after.
size_t Texture::Bytes() const {
    const size_t level = static_cast<size_t>(width_) * height_ * (coverage_ ? 1 : 4);
    return mipmaps_ ? level + level / 3 : level;  // the smaller levels add a third
}

namespace {
void SetSampling(bool smooth, bool mipmaps) {
    const GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
    // Only the shrinking filter may name mipmaps; GL takes just nearest or linear for enlarging.
    // With a mipmap filter the texture is incomplete until its levels exist down to 1 x 1.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    mipmaps ? (smooth ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST) : filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    // Without clamping, smooth sampling at one edge would blend in pixels from the opposite edge.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

/// The shaders see (1, 1, 1, coverage), just as from a white RGBA picture, so they need no build of their own.
void ReadAsWhite() {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_ONE);
    // The single channel is uploaded as red, so alpha has to be read from there.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
}
}  // namespace

std::shared_ptr<Texture> Texture::CreateWhite(const Image& image, bool smooth, bool mipmaps) {
    std::shared_ptr<Texture> texture = CreateEmpty(image.width, image.height, smooth, mipmaps, true);
    Image level = FlippedPicture(image);
    // HalvePicture's sizes must agree with those CreateEmpty allocated, since SendLevelRows drops
    // rows that reach past its level.
    for (int index = 0; !level.Empty(); ++index) {
        texture->SendLevelRows(index, 0, level.height, level.rgba.data());
        if (!mipmaps || (level.width == 1 && level.height == 1)) break;
        level = HalvePicture(level);
    }
    return texture;
}

std::shared_ptr<Texture> Texture::CreateEmpty(int width, int height, bool smooth, bool mipmaps, bool white) {
    std::shared_ptr<Texture> texture(new Texture());
    texture->mipmaps_ = mipmaps;
    texture->coverage_ = white;
    texture->generation_ = gpu::Generation();
    // A zero or negative size becomes one pixel, so there is always storage to allocate.
    texture->width_ = std::max(width, 1);
    texture->height_ = std::max(height, 1);
    // Counted only once the size and both flags are set, because the destructor takes off what
    // Bytes gives from the same fields.
    bytesInUse += texture->Bytes();
    glGenTextures(1, &texture->handle_);
    glBindTexture(GL_TEXTURE_2D, texture->handle_);
    SetSampling(smooth, mipmaps);
    if (white) ReadAsWhite();
    // Storage is reserved for each level, its pixels undefined until sent. A 5 x 3 texture with
    // mipmaps gets 5 x 3, 2 x 1 and 1 x 1.
    for (int level = 0, w = texture->width_, h = texture->height_;; ++level) {
        if (white)
            glTexImage2D(GL_TEXTURE_2D, level, GL_R8, w, h, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
        else
            glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        if (!mipmaps || (w == 1 && h == 1)) break;
        w = std::max(1, w / 2);
        h = std::max(1, h / 2);
    }
    return texture;
}

void Texture::SendLevelRows(int level, int firstRow, int rowCount, const uint8_t* rgba) {
    if (level < 0 || (level > 0 && !mipmaps_)) return;
    // The same halving as in CreateEmpty: level 2 of a 300 x 200 texture is 75 x 50.
    const int w = std::max(1, width_ >> level), h = std::max(1, height_ >> level);
    if (firstRow < 0 || rowCount <= 0 || firstRow + rowCount > h) return;
    glBindTexture(GL_TEXTURE_2D, handle_);
    // GL by default expects rows padded to four bytes, so a row of five one-byte pixels would be
    // read as eight and the picture would slant.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (!coverage_) {
        glTexSubImage2D(GL_TEXTURE_2D, level, 0, firstRow, w, rowCount, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
        return;
    }
    std::vector<uint8_t> alpha(static_cast<size_t>(w) * rowCount);
    // Alpha is the fourth byte of each RGBA pixel; the colour is dropped, as the swizzle supplies
    // white.
    for (size_t i = 0; i < alpha.size(); ++i) alpha[i] = rgba[i * 4 + 3];
    glTexSubImage2D(GL_TEXTURE_2D, level, 0, firstRow, w, rowCount, GL_RED, GL_UNSIGNED_BYTE, alpha.data());
}

std::shared_ptr<Texture> Texture::Create(const Image& image, bool smooth, bool mipmaps) {
    std::shared_ptr<Texture> texture(new Texture());
    texture->mipmaps_ = mipmaps;
    texture->generation_ = gpu::Generation();
    glGenTextures(1, &texture->handle_);
    glBindTexture(GL_TEXTURE_2D, texture->handle_);
    SetSampling(smooth, mipmaps);
    // The size is still 0 x 0 here, so Update takes its resizing path, which allocates the storage
    // and counts the bytes.
    texture->Update(image);
    return texture;
}

std::shared_ptr<Texture> Texture::CreateCoverage(int width, int height) {
    std::shared_ptr<Texture> texture = CreateEmpty(width, height, true, false, true);
    // Cleared once, so that smooth sampling at a block's edge finds nothing beside it.
    const std::vector<uint8_t> clear(static_cast<size_t>(texture->width_) * texture->height_, 0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // CreateEmpty left the texture bound. Its own width and height are used because they may have
    // been raised to one.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, texture->width_, texture->height_, GL_RED, GL_UNSIGNED_BYTE, clear.data());
    return texture;
}

Texture::~Texture() {
    bytesInUse -= Bytes();
    // A handle from an earlier context is not deleted: in the present one the same number could
    // name another texture.
    if (handle_ && generation_ == gpu::Generation()) glDeleteTextures(1, &handle_);
}

void Texture::Update(const Image& image) {
    if (coverage_) {
        Log::Error("a coverage texture takes bands of coverage, not a picture");
        return;
    }
    glBindTexture(GL_TEXTURE_2D, handle_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    Image level = FlippedPicture(image);
    // An empty picture counts as resized too, because glTexImage2D accepts null and merely
    // reserves storage, while glTexSubImage2D would read from it.
    const bool resized = image.width != width_ || image.height != height_ || image.rgba.empty();
    if (resized) {
        bytesInUse -= Bytes();
        width_ = image.width;
        height_ = image.height;
        bytesInUse += Bytes();
    }
    // Every level is sent as pixels: nothing here asks the graphics card to draw, so nothing waits on it.
    for (int index = 0;; ++index) {
        const void* pixels = level.rgba.empty() ? nullptr : level.rgba.data();
        if (resized)
            glTexImage2D(GL_TEXTURE_2D, index, GL_RGBA8, level.width, level.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         pixels);
        else
            glTexSubImage2D(GL_TEXTURE_2D, index, 0, 0, level.width, level.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
        if (!mipmaps_ || (level.width == 1 && level.height == 1) || level.Empty()) break;
        level = HalvePicture(level);
    }
}

void Texture::UpdateRows(const Image& image, int firstRow, int rowCount) {
    // A band's smaller levels need the rows around it: a texture with mipmaps takes the whole picture.
    if (image.width != width_ || image.height != height_ || image.rgba.empty() || mipmaps_) return Update(image);
    // With 100 rows, a band of 20 from row 90 is cut to 10. A band cut to nothing is then ignored
    // by UpdateBand.
    firstRow = std::clamp(firstRow, 0, height_);
    rowCount = std::clamp(rowCount, 0, height_ - firstRow);
    UpdateBand(image.rgba.data() + static_cast<size_t>(firstRow) * width_ * 4, firstRow, rowCount);
}

void Texture::UpdateBand(const uint8_t* rgba, int firstRow, int rowCount) {
    if (firstRow < 0 || rowCount <= 0 || firstRow + rowCount > height_) return;
    if (coverage_) {
        Log::Error("a coverage texture takes bands of coverage, not of RGBA");
        return;
    }
    if (mipmaps_) {
        Log::Error("a band cannot be sent to a texture with mipmaps: send the whole picture");
        return;
    }
    const size_t stride = static_cast<size_t>(width_) * 4;
    std::vector<uint8_t> flipped(stride * rowCount);
    // Row r of the picture is texture row height - 1 - r; the band arrives bottom row first.
    for (int i = 0; i < rowCount; ++i)
        std::copy_n(rgba + (rowCount - 1 - i) * stride, stride, flipped.data() + i * stride);
    glBindTexture(GL_TEXTURE_2D, handle_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // In a texture 100 rows high, picture rows 10 to 14 go to texture rows 85 to 89, so the upload
    // starts at 100 - 10 - 5 = 85.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, height_ - firstRow - rowCount, width_, rowCount, GL_RGBA, GL_UNSIGNED_BYTE,
                    flipped.data());
}

void Texture::UpdateCoverage(const uint8_t* alpha, int x, int y, int w, int h) {
    if (x < 0 || y < 0 || w <= 0 || h <= 0 || x + w > width_ || y + h > height_) return;
    if (!coverage_) {
        Log::Error("only a coverage texture takes blocks of coverage");
        return;
    }
    const size_t stride = static_cast<size_t>(w);
    std::vector<uint8_t> flipped(stride * h);
    // Row r of the block is texture row height - 1 - (y + r); the block is sent bottom row first.
    for (int i = 0; i < h; ++i) std::copy_n(alpha + (h - 1 - i) * stride, stride, flipped.data() + i * stride);
    glBindTexture(GL_TEXTURE_2D, handle_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // With a height of 64, a block at y = 8 that is 16 high starts at texture row 64 - 8 - 16 =
    // 40.
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, height_ - y - h, w, h, GL_RED, GL_UNSIGNED_BYTE, flipped.data());
}

}  // namespace engine
