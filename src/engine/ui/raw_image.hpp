#pragma once
// A whole texture, or a window of it, on the interface: a camera's picture, a photo.
#include "engine/ui/graphic.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/rect.hpp"

namespace engine {

class RawImage : public Graphic, public LayoutSource {
public:
    std::shared_ptr<Texture> texture;
    engine::Rect uvRect{0, 0, 1, 1};  // in uv units, bottom left origin

    /// Sizes the rectangle to the texture's pixels.
    void SetNativeSize();
    void Populate(UiMesh& mesh) override;
    float PreferredSize(int axis) const override;
};

}  // namespace engine
