#pragma once
// The white flash over the whole screen when a picture is taken: it shows at once and fades out.
#include "engine/core/ref.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class UiImage;
}

namespace knickets {

class CameraFlash : public engine::Component {
public:
    static constexpr float FLASH_SECONDS = 1;

    void PlayFlash();

    /// Hides itself until the first flash.
    void Wake() override;

private:
    engine::Ref<engine::UiImage> image_;
};

}  // namespace knickets
