/*
 * Builds an off-screen framebuffer from a colour texture and a 24-bit depth renderbuffer, and
 * reads it back as an image. Create, Clear and ReadPixels finish with framebuffer 0 bound, while
 * Bind leaves this target bound for the draws that follow.
 */
#include "engine/render/render_texture.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/render/gl.hpp"
#include "engine/render/gpu.hpp"

namespace engine {

std::shared_ptr<RenderTexture> RenderTexture::Create(int width, int height) {
    std::shared_ptr<RenderTexture> rt(new RenderTexture());
    // A zero or negative size becomes 1, since GL counts an attachment without area as incomplete.
    rt->width_ = std::max(1, width);
    rt->height_ = std::max(1, height);
    rt->generation_ = gpu::Generation();
    rt->color_ = Texture::Create(Image(rt->width_, rt->height_));
    glGenFramebuffers(1, &rt->framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, rt->framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, rt->color_->Handle(), 0);
    glGenRenderbuffers(1, &rt->depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, rt->depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, rt->width_, rt->height_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, rt->depth_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Log::Error(fmt::format("a {}x{} render texture could not be made", rt->width_, rt->height_));
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return rt;
}

RenderTexture::~RenderTexture() {
    // The names mean something only in the generation that made them, so after a change they are
    // left alone. The colour texture is shared and may outlive this object.
    if (generation_ != gpu::Generation()) return;
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (depth_) glDeleteRenderbuffers(1, &depth_);
}

void RenderTexture::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
}

void RenderTexture::Clear(Color colour) {
    Bind();
    // glClear obeys both the scissor box and the depth mask, so either could leave old pixels or
    // depth behind.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(colour.r, colour.g, colour.b, colour.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

Image RenderTexture::ReadPixels(bool withAlpha) const {
    Image image(width_, height_);
    std::vector<uint8_t> rows(image.rgba.size());
    Bind();
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // GL gives the bottom row first, so rows are copied in reverse: with height 3, image row 0
    // comes from row 2.
    const size_t stride = static_cast<size_t>(width_) * 4;
    for (int y = 0; y < height_; ++y)
        std::copy_n(rows.data() + (height_ - 1 - y) * stride, stride, image.rgba.data() + y * stride);
    if (!withAlpha)
        for (size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
    return image;
}

}  // namespace engine
