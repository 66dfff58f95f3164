#pragma once
// Draws a mesh with a material where its object stands.
#include <memory>

#include "engine/render/drawable.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"

namespace engine {

class MeshRenderer : public Drawable {
public:
    std::shared_ptr<Mesh> mesh;
    /// Shared with other renderers; change it through OwnMaterial() to touch this one only.
    std::shared_ptr<Material> material;

    /// This renderer's own copy of its material, made on first use (per-instance alpha, offsets).
    Material& OwnMaterial();
    Bounds WorldBounds() const;
    bool WorldBox(Vec3& min, Vec3& max) const override;

    bool Opaque() const override;
    void Draw(const DrawView& view) override;
    /// How many pixels the mesh's tightest curve spans in this view, where the mesh comes nearest the camera:
    /// what picks the build of a shape to draw.
    float CurvePixels(const DrawView& view) const;

private:
    /// Draws the bound mesh's triangles that can be in view; how many it sent.
    static int DrawInView(const Mesh& drawn, const Mat4& toClip);

    bool ownsMaterial_ = false;
};

/// Merges every static MeshRenderer under a root into one mesh per texture, so a street of props is
/// a handful of draws. Colours move into the vertices; the originals are switched off.
class StaticBatch {
public:
    /// Merges the opaque meshes under `root` that draw alike apart from their colour, switching their renderers
    /// off; also while the scene is still being built. Returns how many renderers were merged.
    static int Combine(Object& root);
};

}  // namespace engine
