#pragma once
// Engine-private: the renderer's programs, shared textures and per-frame counters.
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/core/math.hpp"
#include "engine/render/gl.hpp"
#include "engine/render/texture.hpp"

namespace engine::gpu {

/// Textured, vertex-coloured triangles: sprites, lines, particles, the interface and text.
struct FlatProgram {
    GLuint id = 0;
    GLint viewProj = -1, texture = -1;
    /// The projection last given to it: a program keeps its uniforms, so an unchanged one is not sent again.
    mutable std::optional<Mat4> sentViewProj;
};
/// 0 colours as they are, 1 greyscale, 2 silhouette, 3 the vertex colour alone (for the plain white texture, whose
/// every effect comes out as that, sparing each pixel the look-up).
constexpr int FLAT_EFFECTS = 4;
constexpr int FLAT_COLOUR_ONLY = 3;

/// Meshes, softly lit by one directional light and a sky/ground ambient.
struct LitProgram {
    GLuint id = 0;
    GLint model = -1, viewProj = -1, normalMatrix = -1, color = -1, texture = -1, tilingOffset = -1;
    GLint toLight = -1, lightColor = -1, ambientMiddle = -1, ambientSlope = -1, viewPosition = -1;
    /// What stays the same over a camera's meshes, as last given to this program: sent only when it changes.
    struct Shared {
        Mat4 viewProj{0};
        Vec3 viewPosition{0}, toLight{0}, lightColor{0}, ambientMiddle{0}, ambientSlope{0};
        bool operator==(const Shared&) const = default;
    };
    mutable std::optional<Shared> sent;
};

/// The build for one effect.
const FlatProgram& Flat(int effect);
/// The build for textured or plain meshes, lit or unlit, with vertex colours or without, and for meshes
/// whose faces are flat (Mesh::Faceted) or curved. Where the colour is alike over each triangle
/// (Mesh::ColoursByFace) and so is the light (unlit, or a flat face), the colour and light are taken whole from
/// one corner instead of being spread over the triangle. With `glossAtCorners`, the highlight and rim are
/// worked out at the corners too (Material::glossAtCorners).
const LitProgram& Lit(bool textured, bool lit, bool coloured, bool faceted = false, bool colourByFace = false,
                      bool glossAtCorners = false);
/// A 1x1 white texture for untextured drawing.
const std::shared_ptr<Texture>& White();
/// A soft round blot, white with falling alpha, for blob shadows and default particles.
const std::shared_ptr<Texture>& SoftDot();

/// When the draws sent so far are handed to the rasteriser before the frame ends, so that it shades them
/// while the rest is still being sent. 0 is never.
struct FlushRule {
    int draws = 0;
    // A software rasteriser shades nothing until it is handed the frame, and sending a frame of many meshes
    // (the town's, a street's) takes the drawing thread milliseconds: handed over in parts, the shading of the
    // first runs beside the sending of the rest. Frames with fewer triangles are handed over whole, as before.
    int triangles = 8000;
    bool afterOpaque = false;  // after each camera's opaque meshes
};
FlushRule& Flushing();
void Flush();

void CountDraw(int triangles);
void ResetCounters();
int DrawCalls();
int Triangles();

/// Forgets every GL object: the context they lived in is gone.
void Forget();

/// Rises with every new GL context. Objects made under an older one must not delete their handles:
/// the same numbers may name something else now.
uint32_t Generation();
void NextGeneration();

}  // namespace engine::gpu
