#pragma once
// Loading and unloading scenes by name, the one active scene, the scene that survives loads, and
// the searches across everything loaded.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/signal.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/scene.hpp"

namespace engine {

/// An asynchronous load or unload; done at the start of a later frame.
struct SceneOperation {
    bool done = false;
    std::string sceneName;
};

enum class LoadMode { Single, Additive };

class SceneManager {
public:
    static void Register(const std::string& name, SceneBuilder build);
    static bool Exists(const std::string& name);
    static std::vector<std::string> Registered();

    /// Builds and wakes the scene at the start of the next frame. Single unloads every other scene
    /// first, except the one that survives loads.
    static std::shared_ptr<SceneOperation> LoadAsync(const std::string& name, LoadMode mode = LoadMode::Single);
    static std::shared_ptr<SceneOperation> UnloadAsync(const std::string& name);
    /// At once; for start-up and tests.
    static Scene& Load(const std::string& name, LoadMode mode = LoadMode::Single);
    static void Unload(Scene& scene);

    /// The scene new roots go to. Never the surviving one unless nothing else is loaded.
    static Scene& Active();
    static void SetActive(Scene& scene);
    static Scene* Find(const std::string& name);
    static std::vector<Scene*> Loaded();  // the surviving scene first, then in load order

    /// Moves a root object (and its tree) into the scene that survives loads.
    static void KeepAcrossLoads(Object& object);
    static Scene& Surviving();

    static Signal<Scene&>& OnLoaded();
    static Signal<Scene&>& OnUnloaded();

    /// Called by the frame loop.
    static void ProcessOperations();
    static void UnloadAll();
};

/// The first component of that type on an active object in any loaded scene.
template <class T>
T* FindObjectOfType() {
    for (Scene* s : SceneManager::Loaded())
        for (int i = 0; i < s->RootCount(); ++i)
            if (T* t = s->Root(i).GetInChildren<T>(false)) return t;
    return nullptr;
}
/// Every component of that type on active objects, in scene and hierarchy order.
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> all;
    for (Scene* s : SceneManager::Loaded())
        for (int i = 0; i < s->RootCount(); ++i)
            for (T* t : s->Root(i).GetAllInChildren<T>(includeInactive)) all.push_back(t);
    return all;
}
/// An active object by name, in any loaded scene.
Object* FindObject(std::string_view name);

}  // namespace engine
