/*
 * Passes the hand-out and return of a copy on to the listeners held in children; a part that is
 * not in that list when the copy moves hears nothing.
 */
#include "framework/pool/poolable_with_children.hpp"

#include "engine/scene/object.hpp"

namespace knickets {

void PoolableWithChildren::OnLoaded(const std::string& prefab, engine::Object* parent, engine::Vec3 localPos,
                                    engine::Vec3 localScale, engine::Quat localRotation) {
    // The base goes first, so listeners find the copy already placed and shown.
    Poolable::OnLoaded(prefab, parent, localPos, localScale, localRotation);
    for (const auto& child : children)
        if (child) child->OnLoaded();
}

void PoolableWithChildren::OnPooled() {
    Poolable::OnPooled();
    for (const auto& child : children)
        if (child) child->OnPooled();
}

void PoolableWithChildren::GetChildren() {
    children.clear();
    for (PoolableEvents* events : Host().GetAllInChildren<PoolableEvents>(false)) children.emplace_back(events);
}

}  // namespace knickets
