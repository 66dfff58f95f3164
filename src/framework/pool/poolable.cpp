/*
 * Switches a copy between placed and shown, and hidden at the scene root; ObjectPool calls the two
 * virtual hooks, and Pool is the copy's own way back.
 */
#include "framework/pool/poolable.hpp"

#include "engine/scene/object.hpp"
#include "framework/pool/object_pool.hpp"

namespace knickets {

void Poolable::OnLoaded(const std::string& prefab, engine::Object* parent, engine::Vec3 localPos,
                        engine::Vec3 localScale, engine::Quat localRotation) {
    PrefabRef = prefab;
    engine::Object& host = Host();
    host.SetParent(parent, false);
    if (parent)
        host.transform.SetLocalPosition(localPos);
    else
        host.transform.SetPosition(localPos);
    host.transform.SetLocalScale(localScale);
    host.transform.SetLocalRotation(localRotation);
    // Shown last, so that whatever runs on this activation finds PrefabRef and the final placement
    // already set.
    host.SetActive(true);
}

void Poolable::OnPooled() {
    Host().SetParent(nullptr);
    Host().SetActive(false);
}

void Poolable::Pool() {
    ObjectPool::PoolItem(this);
}

}  // namespace knickets
