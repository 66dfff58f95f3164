/*
 * Hands out copies of templates and takes them back, so a copy can be reused rather than built
 * anew. LoadPrefab pops an idle copy or instantiates one, and both ways end in OnLoaded, which
 * records the template path on the copy; PoolItem later reads that path to find the stack. The
 * shared state is the one static map behind Pools, and GetPool drops dead entries before a stack
 * is used.
 */
#include "framework/pool/object_pool.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/scene.hpp"
#include "framework/core/qf_log.hpp"

namespace knickets {

using engine::Object;
using engine::Quat;
using engine::Vec3;

namespace {

bool Dead(const engine::Ref<Poolable>& copy) {
    return !copy || copy->IsDestroyed() || copy->Host().IsDestroyed();
}

const Quat NO_ROTATION{1, 0, 0, 0};

}  // namespace

std::map<std::string, ObjectPool::Stack>& ObjectPool::Pools() {
    static std::map<std::string, Stack> pools;
    return pools;
}

ObjectPool::Stack& ObjectPool::GetPool(const std::string& prefab) {
    // operator[] adds an empty stack for a path seen for the first time. The reference stays good
    // while other paths are added, since std::map does not move its nodes, but not past EmptyPool.
    Stack& stack = Pools()[prefab];
    // Idle copies die with the scene they were left in.
    std::erase_if(stack, Dead);
    return stack;
}

Poolable* ObjectPool::LoadPrefab(const std::string& prefab, Vec3 localPos, Vec3 localScale, Quat localRotation,
                                 Object* parent) {
    // Checked before GetPool, so an unknown path adds no stack.
    if (prefab.empty() || !engine::Templates::Exists(prefab)) {
        QFLog::LogError("Attempted to load NULL prefab");
        return nullptr;
    }
    Stack& stack = GetPool(prefab);
    Poolable* copy = nullptr;
    if (!stack.empty()) {
        copy = stack.back().Get();
        stack.pop_back();
    } else {
        Object* made = engine::Templates::Instantiate(prefab, parent);
        if (!made) return nullptr;
        copy = made->GetInChildren<Poolable>(true);
        if (!copy) {
            engine::Log::Error("Template " + prefab + " has nothing to pool");
            engine::Destroy(*made);
            return nullptr;
        }
    }
    copy->OnLoaded(prefab, parent, localPos, localScale, localRotation);
    return copy;
}

Poolable* ObjectPool::LoadPrefab(const std::string& prefab, Object* parent) {
    return LoadPrefab(prefab, Vec3{0}, Vec3{1}, NO_ROTATION, parent);
}

Poolable* ObjectPool::LoadPrefab(const std::string& prefab, Vec3 localPos) {
    return LoadPrefab(prefab, localPos, Vec3{1}, NO_ROTATION, nullptr);
}

void ObjectPool::PoolItem(Poolable* item) {
    if (!item) return;
    if (item->PrefabRef.empty()) {
        engine::Log::Error("Prefab not configured for " + item->Host().name);
        engine::Destroy(item->Host());
        return;
    }
    Stack& stack = GetPool(item->PrefabRef);
    // A copy listed twice could be handed to two callers at once.
    if (std::ranges::any_of(stack, [&](const auto& idle) { return idle.Get() == item; })) {
        engine::Log::Info("ALREADY POOLED " + item->Host().name);
        return;
    }
    stack.emplace_back(item);
    item->OnPooled();
}

// Instantiates directly: from an empty stack, LoadPrefab would take back the copy pooled a step
// earlier, and a count of 3 would leave one idle copy. OnLoaded must come before Pool, because
// PoolItem destroys a copy that has no path.
void ObjectPool::PrewarmItem(const std::string& prefab, int count) {
    for (int i = 0; i < count; ++i) {
        Object* made = engine::Templates::Instantiate(prefab, nullptr);
        Poolable* copy = made ? made->GetInChildren<Poolable>(true) : nullptr;
        if (!copy) return;
        copy->OnLoaded(prefab, nullptr, Vec3{0}, Vec3{1}, NO_ROTATION);
        copy->Pool();
    }
}

void ObjectPool::EmptyPool() {
    // This walk does not pass through GetPool, so dead entries may still be listed and have to be
    // skipped.
    for (auto& [prefab, stack] : Pools())
        for (const auto& idle : stack)
            if (!Dead(idle)) engine::Destroy(idle->Host());
    Pools() = {};
}

}  // namespace knickets
