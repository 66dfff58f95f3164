#include "engine/render/batch.hpp"

#include <cstddef>

#include "engine/render/gpu.hpp"

namespace engine {

uint32_t PackColor(Color c) {
    auto byte = [](float v) { return static_cast<uint32_t>(Clamp01(v) * 255.f + 0.5f); };
    return byte(c.r) | byte(c.g) << 8 | byte(c.b) << 16 | byte(c.a) << 24;
}

Batch& Batch::Get() {
    static Batch batch;
    return batch;
}

void Batch::EnsureBuffers() {
    if (vao_) return;
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(FlatVertex),
                          reinterpret_cast<void*>(offsetof(FlatVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(FlatVertex),
                          reinterpret_cast<void*>(offsetof(FlatVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(FlatVertex),
                          reinterpret_cast<void*>(offsetof(FlatVertex, color)));
    glBindVertexArray(0);
}

void Batch::Begin(const Mat4& viewProj, bool depthTest) {
    Flush();
    viewProj_ = viewProj;
    depthTest_ = depthTest;
}

void Batch::Add(const Texture* texture, const FlatVertex* vertices, size_t vertexCount, const uint32_t* indices,
                size_t indexCount) {
    if (!texture) texture = gpu::White().get();
    if (texture != texture_) Flush();
    texture_ = texture;
    const auto base = static_cast<uint32_t>(vertices_.size());
    vertices_.insert(vertices_.end(), vertices, vertices + vertexCount);
    for (size_t i = 0; i < indexCount; ++i) indices_.push_back(base + indices[i]);
}

void Batch::Quad(const Texture* texture, const Vec3 corners[4], Vec4 uv, uint32_t color) {
    const FlatVertex v[4] = {{corners[0], {uv.x, uv.y}, color},
                             {corners[1], {uv.x, uv.w}, color},
                             {corners[2], {uv.z, uv.w}, color},
                             {corners[3], {uv.z, uv.y}, color}};
    static constexpr uint32_t kIndices[6] = {0, 1, 2, 0, 2, 3};
    Add(texture, v, 4, kIndices, 6);
}

void Batch::SetScissor(std::optional<Vec4> rect) {
    if (rect == scissor_) return;
    Flush();
    scissor_ = rect;
}

void Batch::Flush() {
    if (indices_.empty()) {
        vertices_.clear();
        return;
    }
    EnsureBuffers();
    const gpu::FlatProgram& program = gpu::Flat();
    glUseProgram(program.id);
    glUniformMatrix4fv(program.viewProj, 1, GL_FALSE, &viewProj_[0][0]);
    glUniform1i(program.texture, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture_->Handle());
    glEnable(GL_BLEND);
    // Colour blends over; alpha accumulates coverage so render textures keep a usable alpha.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
    if (depthTest_) {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
    } else {
        glDisable(GL_DEPTH_TEST);
    }
    glDepthMask(GL_FALSE);
    if (scissor_) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(static_cast<GLint>(scissor_->x), static_cast<GLint>(scissor_->y),
                  static_cast<GLsizei>(std::max(0.f, scissor_->z)), static_cast<GLsizei>(std::max(0.f, scissor_->w)));
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(FlatVertex)), vertices_.data(),
                 GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices_.size() * sizeof(uint32_t)), indices_.data(),
                 GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices_.size()), GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    gpu::CountDraw(static_cast<int>(indices_.size() / 3));
    vertices_.clear();
    indices_.clear();
}

void Batch::Forget() {
    vao_ = vbo_ = ibo_ = 0;
    vertices_.clear();
    indices_.clear();
    texture_ = nullptr;
}

}  // namespace engine
