#pragma once
// Engine-private: gathers textured, coloured triangles that share a texture into one draw.
// Sprites, lines, particles, the interface and text all go through it.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/gl.hpp"
#include "engine/render/texture.hpp"

namespace engine {

struct FlatVertex {
    Vec3 position;
    Vec2 uv;
    uint32_t color;  // RGBA8, red in the lowest byte
};

uint32_t PackColor(Color c);

class Batch {
public:
    static Batch& Get();

    /// Starts a run of drawing with this projection; depth-tested runs do not write depth.
    void Begin(const Mat4& viewProj, bool depthTest);
    /// Appends triangles; indices count from the first of these vertices. A null texture is white.
    void Add(const Texture* texture, const FlatVertex* vertices, size_t vertexCount, const uint32_t* indices,
             size_t indexCount);
    /// Corners bottom left, top left, top right, bottom right.
    void Quad(const Texture* texture, const Vec3 corners[4], Vec4 uv, uint32_t color);
    void Flush();
    /// Pixels of the current target; nullopt draws everywhere.
    void SetScissor(std::optional<Vec4> rect);
    /// Drops the GL buffers: the context they lived in is gone.
    void Forget();

private:
    void EnsureBuffers();
    GLuint vao_ = 0, vbo_ = 0, ibo_ = 0;
    const Texture* texture_ = nullptr;
    std::vector<FlatVertex> vertices_;
    std::vector<uint32_t> indices_;
    Mat4 viewProj_{1};
    bool depthTest_ = false;
    std::optional<Vec4> scissor_;
};

}  // namespace engine
