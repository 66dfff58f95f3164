#pragma once
// A loaded place: the roots of its tree. Scenes and templates are C++ build functions; what they
// build is fully wired and placed before anything wakes.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"

namespace engine {

class Object;

class Scene : public Tracked {
public:
    explicit Scene(std::string name);
    ~Scene() override;

    const std::string& Name() const { return name_; }
    /// A new root object, active.
    Object& CreateRoot(std::string name);
    int RootCount() const { return static_cast<int>(roots_.size()); }
    Object& Root(int index) const { return *roots_.at(index); }
    /// The first object with this name anywhere in the scene, inactive ones included.
    Object* FindAnywhere(std::string_view name) const;

private:
    friend class Object;
    friend class Lifecycle;
    friend class SceneManager;
    std::string name_;
    std::vector<std::unique_ptr<Object>> roots_;
};

using SceneBuilder = std::function<void(Scene&)>;
using TemplateBuilder = std::function<void(Object& root)>;

/// While one lives, new objects and components do not wake; when the outermost one ends,
/// everything built under it wakes, in hierarchy order.
class BuildScope {
public:
    BuildScope();
    ~BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
    static bool Building();
    static void Note(Object& root);
};

/// Runs a template under a parent (or as a root of the active scene), places it, then wakes it.
/// The copy is named after the template, with "(Clone)".
Object& Instantiate(const TemplateBuilder& build, Object* parent, const std::string& name = "Object");
Object& Instantiate(const TemplateBuilder& build, Object* parent, Vec3 position, Quat rotation,
                    const std::string& name = "Object");

/// Templates by path ("Effects/Sparkle"), registered at start-up.
class Templates {
public:
    static void Register(const std::string& path, TemplateBuilder build);
    static bool Exists(const std::string& path);
    /// Null when no template has that path (the error is logged).
    static Object* Instantiate(const std::string& path, Object* parent);
    static Object* Instantiate(const std::string& path, Object* parent, Vec3 position, Quat rotation);
};

}  // namespace engine
