#pragma once
// A picture that a camera draws into, which the interface can show like any texture.
#include <memory>

#include "engine/render/image.hpp"
#include "engine/render/texture.hpp"

namespace engine {

class RenderTexture {
public:
    static std::shared_ptr<RenderTexture> Create(int width, int height);
    ~RenderTexture();
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::shared_ptr<Texture>& ColorTexture() const { return color_; }
    /// What it holds now, top row first. Without alpha every pixel is opaque (a 24-bit picture).
    Image ReadPixels(bool withAlpha = true) const;

    /// Clears every pixel, whatever part of it a camera draws into.
    void Clear(Color colour);

    /// Engine-internal: makes this the target of the following draws.
    void Bind() const;

private:
    RenderTexture() = default;
    std::shared_ptr<Texture> color_;
    uint32_t framebuffer_ = 0;
    uint32_t depth_ = 0;
    int width_ = 0, height_ = 0;
    uint32_t generation_ = 0;
};

}  // namespace engine
