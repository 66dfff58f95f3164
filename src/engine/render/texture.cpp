#include "engine/render/texture.hpp"

#include <algorithm>

#include "engine/render/gl.hpp"

namespace engine {

std::shared_ptr<Texture> Texture::Create(const Image& image, bool smooth) {
    std::shared_ptr<Texture> texture(new Texture());
    glGenTextures(1, &texture->handle_);
    glBindTexture(GL_TEXTURE_2D, texture->handle_);
    const GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    texture->Update(image);
    return texture;
}

Texture::~Texture() {
    if (handle_) glDeleteTextures(1, &handle_);
}

void Texture::Update(const Image& image) {
    glBindTexture(GL_TEXTURE_2D, handle_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Pictures keep the top row first; textures are sampled with v = 0 at the bottom.
    std::vector<uint8_t> flipped(image.rgba.size());
    const size_t stride = static_cast<size_t>(image.width) * 4;
    for (int y = 0; y < image.height && !image.rgba.empty(); ++y)
        std::copy_n(image.rgba.data() + (image.height - 1 - y) * stride, stride, flipped.data() + y * stride);
    const void* pixels = flipped.empty() ? nullptr : flipped.data();
    if (image.width == width_ && image.height == height_ && pixels) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    } else {
        width_ = image.width;
        height_ = image.height;
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    }
}

}  // namespace engine
