#pragma once
// Something an interface canvas draws: it fills a mesh in its RectTransform's local space, and the
// canvas batches these meshes in hierarchy order (later siblings on top).
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/texture.hpp"
#include "engine/scene/component.hpp"

namespace engine {

class RectTransform;

struct UiVertex {
    Vec2 position;  // local to the graphic's RectTransform
    Vec2 uv;
    Color color;
};

struct UiMesh {
    std::vector<UiVertex> vertices;
    std::vector<uint32_t> indices;
    std::shared_ptr<Texture> texture;  // null draws untextured (white)
    /// Runs of indices drawn with a texture of their own (text spans several glyph pages and
    /// inline sprites); when empty, every index uses `texture`.
    struct Part {
        std::shared_ptr<Texture> texture;
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
    };
    std::vector<Part> parts;
    /// How the texture's colours are used: as they are, in shades of grey (not yet earned), or only its
    /// shape filled with the vertex colour (a silhouette still to discover).
    enum class Effect { None, Greyscale, Silhouette };
    Effect effect = Effect::None;
    /// Corners bottom left, top left, top right, bottom right.
    void AddQuad(const UiVertex& bl, const UiVertex& tl, const UiVertex& tr, const UiVertex& br);
    void Clear() {
        vertices.clear();
        indices.clear();
        parts.clear();
        effect = Effect::None;
    }
};

class Graphic : public Component {
public:
    Color color{1, 1, 1, 1};
    /// Whether pointer hits stop here.
    bool raycastTarget = true;

    RectTransform& Rect() const;
    /// Rebuild the mesh before the next draw.
    void SetDirty() { ++version_; }
    uint64_t Version() const { return version_; }
    /// This graphic's colour times every CanvasGroup alpha above it.
    float InheritedAlpha() const;

    virtual void Populate(UiMesh& mesh) = 0;

    ~Graphic() override;
    /// Counts graphics destroyed so far: what keeps something per graphic need look for the gone only when it moves.
    static uint64_t GoneCount() { return gone_; }

private:
    uint64_t version_ = 1;
    static inline uint64_t gone_ = 0;
};

}  // namespace engine
