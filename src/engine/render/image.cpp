/*
 * Turns picture files into rows of RGBA bytes and back by way of SDL_image, with bounds-checked
 * access to single pixels. Load reads a file whole and passes it to Decode. SavePng writes out
 * what EncodePng gathered in memory through an SDL stream whose callbacks append to a vector.
 */
#include "engine/render/image.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>
#include <iterator>

namespace engine {

namespace {
// Adding 0.5 rounds to the nearest byte: 0.5 gives 128, and 1 gives 255.5, cut to 255.
uint8_t ToByte(float v) {
    return static_cast<uint8_t>(Clamp01(v) * 255.f + 0.5f);
}

// SDL has no growable memory stream, so PNG bytes are appended through a small custom one.
size_t AppendBytes(SDL_RWops* ops, const void* data, size_t size, size_t count) {
    // EncodePng puts the address of its output vector in data1. The return value is in items, not
    // bytes, as SDL counts writes.
    auto* out = static_cast<std::vector<uint8_t>*>(ops->hidden.unknown.data1);
    const auto* bytes = static_cast<const uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size * count);
    return count;
}
// Moves nothing: whatever is asked, the answer is the end, where the next write goes.
Sint64 NoSeek(SDL_RWops* ops, Sint64, int) {
    return static_cast<Sint64>(static_cast<std::vector<uint8_t>*>(ops->hidden.unknown.data1)->size());
}
int CloseAppender(SDL_RWops* ops) {
    SDL_FreeRW(ops);
    return 0;
}
}  // namespace

Image::Image(int w, int h, Color fill) : width(w), height(h), rgba(static_cast<size_t>(w) * h * 4) {
    const uint8_t px[4] = {ToByte(fill.r), ToByte(fill.g), ToByte(fill.b), ToByte(fill.a)};
    for (size_t i = 0; i < rgba.size(); i += 4) std::copy_n(px, 4, rgba.data() + i);
}

// A wholly transparent picture counts as white, an empty one does not.
bool Image::IsWhite() const {
    for (size_t i = 0; i + 3 < rgba.size(); i += 4)
        if (rgba[i + 3] != 0 && (rgba[i] != 255 || rgba[i + 1] != 255 || rgba[i + 2] != 255)) return false;
    return !rgba.empty();
}

Color Image::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
    const uint8_t* p = rgba.data() + (static_cast<size_t>(y) * width + x) * 4;
    return {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, p[3] / 255.f};
}

// Outside the picture nothing is written, and At reads transparent black there, so loops may run
// over the edges.
void Image::Set(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    uint8_t* p = rgba.data() + (static_cast<size_t>(y) * width + x) * 4;
    p[0] = ToByte(c.r);
    p[1] = ToByte(c.g);
    p[2] = ToByte(c.b);
    p[3] = ToByte(c.a);
}

std::optional<Image> Image::Decode(const std::vector<uint8_t>& bytes, std::string* error) {
    auto fail = [&](const std::string& why) -> std::optional<Image> {
        if (error) *error = why;
        return std::nullopt;
    };
    if (bytes.empty()) return fail("no bytes");
    SDL_RWops* in = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 makes SDL_image close the stream, on failure too.
    SDL_Surface* loaded = IMG_Load_RW(in, 1);
    if (!loaded) return fail(std::string("not a picture: ") + IMG_GetError());
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!surface) return fail(std::string("cannot convert picture: ") + SDL_GetError());
    Image image;
    image.width = surface->w;
    image.height = surface->h;
    image.rgba.resize(static_cast<size_t>(surface->w) * surface->h * 4);
    SDL_LockSurface(surface);
    // Row by row, because SDL may pad a row: pitch can be more than width * 4, while rgba is
    // packed tight.
    for (int y = 0; y < surface->h; ++y)
        std::copy_n(static_cast<const uint8_t*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch,
                    static_cast<size_t>(surface->w) * 4, image.rgba.data() + static_cast<size_t>(y) * surface->w * 4);
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    return image;
}

std::optional<Image> Image::Load(const std::string& file, std::string* error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot read " + file;
        return std::nullopt;
    }
    return Decode(std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {}), error);
}

// An empty result means failure or an empty picture; SavePng then returns before opening, and so
// before truncating, the file.
std::vector<uint8_t> Image::EncodePng(bool withAlpha) const {
    std::vector<uint8_t> out;
    if (Empty()) return out;
    std::vector<uint8_t> rgb;
    if (!withAlpha) {
        rgb.reserve(static_cast<size_t>(width) * height * 3);
        for (size_t i = 0; i + 3 < rgba.size(); i += 4) rgb.insert(rgb.end(), rgba.begin() + i, rgba.begin() + i + 3);
    }
    // The surface borrows these pixels rather than copying them, so rgb is declared outside the if
    // above and outlives SDL_FreeSurface.
    SDL_Surface* surface =
        withAlpha ? SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba.data()), width, height, 32, width * 4,
                                                       SDL_PIXELFORMAT_RGBA32)
                  : SDL_CreateRGBSurfaceWithFormatFrom(rgb.data(), width, height, 24, width * 3, SDL_PIXELFORMAT_RGB24);
    if (!surface) return out;
    SDL_RWops* sink = SDL_AllocRW();
    sink->hidden.unknown.data1 = &out;
    sink->write = AppendBytes;
    sink->seek = NoSeek;
    sink->close = CloseAppender;
    // The 1 closes the sink, which runs CloseAppender; the bytes stay, as out belongs to this
    // function. A failed save may have written part of a PNG, so that is dropped.
    if (IMG_SavePNG_RW(surface, sink, 1) != 0) out.clear();
    SDL_FreeSurface(surface);
    return out;
}

bool Image::SavePng(const std::string& file) const {
    const std::vector<uint8_t> bytes = EncodePng();
    if (bytes.empty()) return false;
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

}  // namespace engine
