#pragma once
// An object that the static ObjectPool hands out and takes back instead of making and destroying
// it. Its template is named by path (engine::Templates).
#include <string>

#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class Object;
}

namespace knickets {

class Poolable : public engine::Component {
public:
    /// The template this copy was made from; empty until it is first handed out.
    std::string PrefabRef;

    /// Placed under `parent` (or at the scene root, where `localPos` is a world position), then shown.
    virtual void OnLoaded(const std::string& prefab, engine::Object* parent, engine::Vec3 localPos,
                          engine::Vec3 localScale, engine::Quat localRotation);
    /// Back at the scene root, hidden.
    virtual void OnPooled();
    /// Hands this copy back to the pool.
    void Pool();
};

}  // namespace knickets
