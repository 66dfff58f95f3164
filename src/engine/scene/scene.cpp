/*
 * Holds the roots of a scene and the build step that delays waking. While a BuildScope is open,
 * new roots and children are noted instead of made active, and the end of the outermost scope
 * wakes the noted ones that still exist. Instantiate runs a template builder inside such a scope,
 * so the copy is complete before it wakes, and Templates finds builders by path.
 */
#include "engine/scene/scene.hpp"

#include <map>

#include "engine/core/log.hpp"
#include "engine/scene/lifecycle.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/scene_manager.hpp"

namespace engine {

namespace {
struct BuildState {
    int depth = 0;
    std::vector<Ref<Object>> built;  // roots of what the open scopes made
};
BuildState& B() {
    static BuildState b;
    return b;
}
std::map<std::string, TemplateBuilder>& TemplateTable() {
    static std::map<std::string, TemplateBuilder> table;
    return table;
}
}  // namespace

Scene::Scene(std::string name) : name_(std::move(name)) {}
Scene::~Scene() {
    roots_.clear();
}

Object& Scene::CreateRoot(std::string objectName) {
    auto o = std::make_unique<Object>(std::move(objectName), *this);
    Object& ref = *o;
    roots_.push_back(std::move(o));
    if (BuildScope::Building())
        Lifecycle::NoteBuilt(ref);
    else
        ref.activeInHierarchy_ = true;
    return ref;
}

Object* Scene::FindAnywhere(std::string_view objectName) const {
    Object* found = nullptr;
    for (const auto& root : roots_) {
        // Returning false ends the walk of this root only; the break below ends the search of the
        // other roots.
        root->Walk(true, [&](const Object& o) {
            if (o.name == objectName) found = const_cast<Object*>(&o);
            return found == nullptr;
        });
        if (found) break;
    }
    return found;
}

void BuildScope::Note(Object& root) {
    B().built.emplace_back(&root);
}

BuildScope::BuildScope() {
    ++B().depth;
}

BuildScope::~BuildScope() {
    // Inner scopes only count down: an Instantiate within another build wakes nothing until the
    // outer scope ends.
    if (--B().depth > 0) return;
    // Taken out before waking, because a woken component may open a scope of its own, which would
    // otherwise add to the list while it is being looped over.
    auto built = std::move(B().built);
    B().built.clear();
    for (auto& ref : built)
        if (Object* o = ref.Get()) Lifecycle::WakeBuilt(*o);
}

bool BuildScope::Building() {
    return B().depth > 0;
}

Object& Instantiate(const TemplateBuilder& build, Object* parent, const std::string& name) {
    Object* made = nullptr;
    {
        // The inner block ends the scope before the return, so the waking has run by the time the
        // caller gets the object, unless an outer scope is still open.
        BuildScope scope;
        Object& root =
            parent ? parent->AddChild(name + "(Clone)") : SceneManager::Active().CreateRoot(name + "(Clone)");
        made = &root;
        build(root);
    }
    return *made;
}

Object& Instantiate(const TemplateBuilder& build, Object* parent, Vec3 position, Quat rotation,
                    const std::string& name) {
    Object* made = nullptr;
    {
        BuildScope scope;
        Object& root =
            parent ? parent->AddChild(name + "(Clone)") : SceneManager::Active().CreateRoot(name + "(Clone)");
        made = &root;
        build(root);
        // Set after build, so the given world pose replaces one the builder gave the root, and
        // before the scope ends, so waking code already sees it.
        root.transform.SetPosition(position);
        root.transform.SetRotation(rotation);
    }
    return *made;
}

void Templates::Register(const std::string& path, TemplateBuilder build) {
    TemplateTable()[path] = std::move(build);
}
bool Templates::Exists(const std::string& path) {
    return TemplateTable().count(path) > 0;
}

Object* Templates::Instantiate(const std::string& path, Object* parent) {
    auto it = TemplateTable().find(path);
    if (it == TemplateTable().end()) {
        Log::Error(fmt::format("no template at '{}'", path));
        return nullptr;
    }
    // "Effects/Sparkle" has its last slash at 7, so the name starts at 8 and the copy is called
    // "Sparkle(Clone)".
    const size_t slash = path.rfind('/');
    return &engine::Instantiate(it->second, parent, slash == std::string::npos ? path : path.substr(slash + 1));
}

Object* Templates::Instantiate(const std::string& path, Object* parent, Vec3 position, Quat rotation) {
    auto it = TemplateTable().find(path);
    if (it == TemplateTable().end()) {
        Log::Error(fmt::format("no template at '{}'", path));
        return nullptr;
    }
    const size_t slash = path.rfind('/');
    return &engine::Instantiate(it->second, parent, position, rotation,
                                slash == std::string::npos ? path : path.substr(slash + 1));
}

}  // namespace engine
