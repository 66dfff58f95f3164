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

    /// Starts a run of drawing with this projection; depth-tested runs do not write depth. With `flat`, the
    /// projection keeps x and y apart from z (a screen canvas), so pieces that cover none of the pieces drawn since
    /// may join an earlier draw of the same texture and effect, which changes no pixel.
    void Begin(const Mat4& viewProj, bool depthTest, bool flat = false);
    /// Appends triangles; indices count from the first of these vertices. A null texture is white.
    void Add(const Texture* texture, const FlatVertex* vertices, size_t vertexCount, const uint32_t* indices,
             size_t indexCount);
    /// Corners bottom left, top left, top right, bottom right.
    void Quad(const Texture* texture, const Vec3 corners[4], Vec4 uv, uint32_t color);
    /// Sends what has gathered, in order.
    void Flush();
    /// 0 colours as they are, 1 greyscale, 2 silhouette (the vertex colour in the texture's shape).
    void SetEffect(int effect);
    /// Pixels of the current target; nullopt draws everywhere.
    void SetScissor(std::optional<Vec4> rect);
    /// On, what follows replaces the pixels beneath instead of blending over them: only for pieces of full alpha
    /// in every pixel, where the two come out the same and the rasteriser is spared reading the target.
    void SetOpaque(bool opaque);
    /// Off, every change of texture or state starts a new draw, strictly in the order given, and pieces that
    /// the scissor hides are sent anyway (for comparison).
    void AllowReordering(bool allow) { reorderAllowed_ = allow; }
    /// Drops the GL buffers: the context they lived in is gone.
    void Forget();

private:
    struct State {
        const Texture* texture = nullptr;
        int effect = 0;
        std::optional<Vec4> scissor;
        bool opaque = false;
        bool plain = false;  // no texture of its own: the plain white one
        bool operator==(const State&) const = default;
    };
    /// Where one piece lies, in the x and y of the run's space.
    struct Box {
        Vec2 min, max;
        bool Overlaps(const Box& o) const {
            return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
        }
    };
    /// One future draw call: its state, its triangles, and the pieces they came from.
    struct Draw {
        State state;
        std::vector<uint32_t> indices;
        std::vector<Box> pieces;
        Box bounds;
    };

    void EnsureBuffers();
    Draw& DrawFor(const Box& box);
    Draw& NewDraw(size_t at);
    bool Covers(const Draw& draw, const Box& box) const;
    bool Clipped(const Box& box) const;
    void Send(const Draw& draw, size_t firstIndex, const Draw* previous);
    /// The program a draw takes: over the plain white texture every effect is the vertex colour alone.
    static int ProgramOf(const State& state);

    GLuint vao_ = 0, vbo_ = 0, ibo_ = 0;
    std::vector<FlatVertex> vertices_;
    std::vector<Draw> pool_;     // the first order_.size() are in use; the rest keep their capacity
    std::vector<size_t> order_;  // the draws in use, in the order they are sent
    std::vector<uint32_t> allIndices_;
    Mat4 viewProj_{1};
    bool depthTest_ = false;
    bool flat_ = false;
    bool reorderAllowed_ = true;
    State state_;
};

}  // namespace engine
