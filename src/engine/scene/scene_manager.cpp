/*
 * Owns the loaded scenes and decides which of them new roots go to. Builders are registered by
 * name; Load runs one at once, while LoadAsync and UnloadAsync only queue a request that
 * ProcessOperations later carries out through the same Load and Unload. The surviving scene sits
 * outside the normal list, so a Single load does not reach it, and KeepAcrossLoads moves trees
 * there.
 */
#include "engine/scene/scene_manager.hpp"

#include <malloc.h>

#include <map>

#include "engine/core/log.hpp"
#include "engine/scene/lifecycle.hpp"

namespace engine {

namespace {
struct Pending {
    std::shared_ptr<SceneOperation> op;
    std::string name;
    LoadMode mode;
    bool unload;
};
struct ManagerState {
    std::map<std::string, SceneBuilder> builders;
    std::unique_ptr<Scene> surviving;
    std::vector<std::unique_ptr<Scene>> scenes;
    // Not owning, and null until something sets it; Unload moves it off a scene before deleting
    // that scene.
    Scene* active = nullptr;
    std::vector<Pending> pending;
    Signal<Scene&> loaded, unloaded;
};
ManagerState& M() {
    static ManagerState m;
    return m;
}
}  // namespace

void SceneManager::Register(const std::string& name, SceneBuilder build) {
    M().builders[name] = std::move(build);
}
bool SceneManager::Exists(const std::string& name) {
    return M().builders.count(name) > 0;
}
std::vector<std::string> SceneManager::Registered() {
    std::vector<std::string> names;
    for (auto& [name, _] : M().builders) names.push_back(name);
    return names;
}

Scene& SceneManager::Surviving() {
    if (!M().surviving) M().surviving = std::make_unique<Scene>("SurvivesLoads");
    return *M().surviving;
}

std::vector<Scene*> SceneManager::Loaded() {
    std::vector<Scene*> all;
    if (M().surviving) all.push_back(M().surviving.get());
    for (auto& s : M().scenes) all.push_back(s.get());
    return all;
}

// Falls back from the chosen scene to the last loaded one, then to the surviving one, which is
// made if needed.
Scene& SceneManager::Active() {
    if (M().active) return *M().active;
    if (!M().scenes.empty()) return *M().scenes.back();
    return Surviving();
}

void SceneManager::SetActive(Scene& scene) {
    M().active = &scene;
}

Scene* SceneManager::Find(const std::string& name) {
    for (auto& s : M().scenes)
        if (s->Name() == name) return s.get();
    return nullptr;
}

void SceneManager::Unload(Scene& scene) {
    auto& scenes = M().scenes;
    auto it = std::find_if(scenes.begin(), scenes.end(), [&](const auto& s) { return s.get() == &scene; });
    // The surviving scene is not in this list, so asking to unload it does nothing.
    if (it == scenes.end()) return;
    while (scene.RootCount() > 0) Lifecycle::DestroyNow(scene.Root(scene.RootCount() - 1));
    Lifecycle::RunDestroys();
    // Listeners get the scene after its roots are destroyed but while the Scene itself still
    // exists.
    M().unloaded.Raise(scene);
    auto owned = std::move(*it);
    // Moving the pointer out left a null in its slot, which is the entry removed here.
    scenes.erase(std::find(scenes.begin(), scenes.end(), nullptr));
    if (M().active == owned.get()) M().active = scenes.empty() ? nullptr : scenes.front().get();
    owned.reset();
    // A place's pictures and meshes leave big holes in the heap; without this the allocator keeps them,
    // and the resident memory would climb with every new place as its pieces fit the old holes badly.
    malloc_trim(0);
}

Scene& SceneManager::Load(const std::string& name, LoadMode mode) {
    auto it = M().builders.find(name);
    // Checked before anything is unloaded, so an unknown name leaves the loaded scenes as they
    // were.
    if (it == M().builders.end()) throw std::invalid_argument("no scene called '" + name + "'");
    if (mode == LoadMode::Single)
        while (!M().scenes.empty()) Unload(*M().scenes.back());
    M().scenes.push_back(std::make_unique<Scene>(name));
    Scene& scene = *M().scenes.back();
    Scene* previous = M().active;
    M().active = &scene;  // roots made while building go here
    {
        // Closing the scope wakes the scene while it is still the active one, so parentless copies
        // made by waking code land in it too.
        BuildScope scope;
        it->second(scene);
    }
    // Additive gives the role back: with A active, loading B leaves A active. B keeps the role
    // only if no scene had been set active before.
    if (mode == LoadMode::Additive && previous) M().active = previous;
    M().loaded.Raise(scene);
    return scene;
}

std::shared_ptr<SceneOperation> SceneManager::LoadAsync(const std::string& name, LoadMode mode) {
    auto op = std::make_shared<SceneOperation>();
    op->sceneName = name;
    M().pending.push_back({op, name, mode, false});
    return op;
}

std::shared_ptr<SceneOperation> SceneManager::UnloadAsync(const std::string& name) {
    auto op = std::make_shared<SceneOperation>();
    op->sceneName = name;
    M().pending.push_back({op, name, LoadMode::Single, true});
    return op;
}

void SceneManager::ProcessOperations() {
    // Requests made while these run go into the emptied queue and wait for the next call.
    auto pending = std::move(M().pending);
    M().pending.clear();
    for (auto& p : pending) {
        if (p.unload) {
            if (Scene* s = Find(p.name)) Unload(*s);
        } else if (!Exists(p.name)) {
            Log::Error(fmt::format("cannot load scene '{}': there is none by that name", p.name));
        } else {
            Faults::Guard("loading " + p.name, [&] { Load(p.name, p.mode); });
        }
        // Means handled, not succeeded: it is also set when the name is unknown, so code waiting
        // on it does not wait for ever.
        p.op->done = true;
    }
}

void SceneManager::KeepAcrossLoads(Object& object) {
    Object& root = object.Root();
    Scene& target = Surviving();
    if (&root.GetScene() == &target) return;
    // Re-rooting into another scene: SetParent to null keeps it in its own scene, so move it by hand.
    Scene& from = root.GetScene();
    auto it = std::find_if(from.roots_.begin(), from.roots_.end(), [&](const auto& p) { return p.get() == &root; });
    if (it == from.roots_.end()) return;
    auto owned = std::move(*it);
    from.roots_.erase(it);
    // A root becomes a root again, so parents and transforms stay valid; only the scene pointer of
    // each object in the tree changes, and no hooks run.
    owned->Walk(true, [&](const Object& o) {
        const_cast<Object&>(o).scene_ = &target;
        return true;
    });
    target.roots_.push_back(std::move(owned));
}

void SceneManager::UnloadAll() {
    while (!M().scenes.empty()) Unload(*M().scenes.back());
    if (M().surviving) {
        // The surviving scene is emptied but kept, and the unloaded signal is not raised for it.
        Scene& s = *M().surviving;
        while (s.RootCount() > 0) Lifecycle::DestroyNow(s.Root(s.RootCount() - 1));
        Lifecycle::RunDestroys();
    }
}

Signal<Scene&>& SceneManager::OnLoaded() {
    return M().loaded;
}
Signal<Scene&>& SceneManager::OnUnloaded() {
    return M().unloaded;
}

Object* FindObject(std::string_view name) {
    for (Scene* s : SceneManager::Loaded())
        for (int i = 0; i < s->RootCount(); ++i) {
            Object* found = nullptr;
            s->Root(i).Walk(false, [&](const Object& o) {
                if (o.name == name) found = &const_cast<Object&>(o);
                return found == nullptr;
            });
            if (found) return found;
        }
    return nullptr;
}

}  // namespace engine
