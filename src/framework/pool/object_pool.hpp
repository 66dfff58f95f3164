#pragma once
// Idle copies of pooled templates, a stack per template path. Copies handed back sit hidden at the
// root of their scene, so they die with it; such dead copies are dropped, never handed out again.
#include <map>
#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "framework/pool/poolable.hpp"

namespace knickets {

class ObjectPool {
public:
    using Stack = std::vector<engine::Ref<Poolable>>;

    /// An idle copy of the template, or a new one under `parent`, placed and shown; null (and an error)
    /// for a template that does not exist.
    static Poolable* LoadPrefab(const std::string& prefab, engine::Vec3 localPos, engine::Vec3 localScale,
                                engine::Quat localRotation, engine::Object* parent = nullptr);
    static Poolable* LoadPrefab(const std::string& prefab, engine::Object* parent);
    static Poolable* LoadPrefab(const std::string& prefab, engine::Vec3 localPos);

    static void PoolItem(Poolable* item);
    /// The template's idle copies (living ones only), made empty when missing.
    static Stack& GetPool(const std::string& prefab);
    /// Makes `count` copies ahead of play and leaves them idle.
    static void PrewarmItem(const std::string& prefab, int count);
    /// Destroys every idle copy and forgets every stack; copies out in the scene start new stacks.
    static void EmptyPool();

private:
    static std::map<std::string, Stack>& Pools();
};

}  // namespace knickets
