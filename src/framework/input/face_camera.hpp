#pragma once
// Things that keep turned to a camera or a chosen target.
#include "engine/core/ref.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"

namespace knickets {

/// Looks at the main camera after every frame; `flipCam` turns it round for pictures that face away.
class FaceCamera : public engine::Component {
public:
    bool flipCam = false;
    void LateUpdate() override;
};

class LookAtCamera : public engine::Component {
public:
    engine::Ref<engine::Object> lookatThing;
    void Update() override;
};

}  // namespace knickets
