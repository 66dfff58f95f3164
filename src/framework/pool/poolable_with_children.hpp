#pragma once
// A pooled copy whose parts want to hear when it is handed out and back (to reset a trail, rewind
// an animation).
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/scene/component.hpp"
#include "framework/pool/poolable.hpp"

namespace knickets {

class PoolableEvents : public engine::Component {
public:
    virtual void OnPooled() = 0;
    virtual void OnLoaded() {}
};

class PoolableWithChildren : public Poolable {
public:
    std::vector<engine::Ref<PoolableEvents>> children;

    void OnLoaded(const std::string& prefab, engine::Object* parent, engine::Vec3 localPos, engine::Vec3 localScale,
                  engine::Quat localRotation) override;
    void OnPooled() override;
    /// Collects the listeners on this object and its active descendants.
    void GetChildren();
};

}  // namespace knickets
