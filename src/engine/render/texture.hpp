#pragma once
// A picture on the graphics card. Made on the main thread once a display is open.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/render/image.hpp"

namespace engine {

class Texture {
public:
    /// Mipmaps keep pictures drawn well below their size from shimmering; pictures that change often skip them.
    /// The smaller levels are made on the processor, so that sending a picture never waits for a frame.
    static std::shared_ptr<Texture> Create(const Image& image, bool smooth = true, bool mipmaps = false);
    /// A smooth texture of one byte a pixel, sampled as white with that byte for its alpha: a quarter of the
    /// memory of RGBA for what only has coverage (glyphs). Starts with no coverage anywhere; UpdateCoverage fills it.
    static std::shared_ptr<Texture> CreateCoverage(int width, int height);
    /// A white picture (Image::IsWhite) kept as coverage: one byte a pixel, sampled just as the RGBA one.
    static std::shared_ptr<Texture> CreateWhite(const Image& image, bool smooth = true, bool mipmaps = false);
    /// A texture of this size whose pixels (every level, with mipmaps) are to be sent by SendLevelRows. With
    /// `white`, it keeps only their alpha and is sampled as white with it.
    static std::shared_ptr<Texture> CreateEmpty(int width, int height, bool smooth = true, bool mipmaps = false,
                                                bool white = false);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    /// What every texture now alive takes on the graphics card (with a software renderer, in this process).
    static size_t BytesInUse();

    int Width() const { return width_; }
    int Height() const { return height_; }
    uint32_t Handle() const { return handle_; }
    /// False once the drawing context it was made in has gone: its handle means nothing any more.
    bool Current() const;
    void Update(const Image& image);
    /// Sends only rows [firstRow, firstRow + rowCount) of a picture of the texture's own size (rows from the top).
    /// A texture with mipmaps takes the whole picture instead: its smaller levels need the rows around the band.
    void UpdateRows(const Image& image, int firstRow, int rowCount);
    /// Sends rowCount full rows of RGBA, top row first, to rows [firstRow, firstRow + rowCount) from the top.
    /// Only for textures without mipmaps; one with them logs an error and keeps its pixels.
    void UpdateBand(const uint8_t* rgba, int firstRow, int rowCount);
    /// Sends rowCount full rows of RGBA to rows [firstRow, firstRow + rowCount) of level `level`, counted from
    /// the bottom and bottom row first, as the texture holds them. A level is half the one above (at least one
    /// pixel); a texture with mipmaps is drawn right only once every level has been sent.
    void SendLevelRows(int level, int firstRow, int rowCount, const uint8_t* rgba);
    /// For a coverage texture: a w x h block of one byte a pixel, top row first, with its top left corner at x, y
    /// (pixels from the texture's top left). A block reaching past the edge is not sent.
    void UpdateCoverage(const uint8_t* alpha, int x, int y, int w, int h);

private:
    Texture() = default;
    size_t Bytes() const;
    uint32_t handle_ = 0;
    int width_ = 0;
    int height_ = 0;
    bool mipmaps_ = false;
    bool coverage_ = false;    // one byte a pixel, read as white with that alpha
    uint32_t generation_ = 0;  // of the GL context that made it
};

}  // namespace engine
