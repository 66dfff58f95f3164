#pragma once
// A scene is a tree of named objects. Interface and world share it: an interface element has a world
// position and a canvas can stand in the world. An object is *active*; a component is *enabled*.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/transform.hpp"

namespace engine {

class Scene;

class Object : public Tracked {
public:
    Object(std::string name, Scene& scene);
    ~Object() override;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    Transform transform{*this};

    // Hierarchy.
    Object* Parent() const { return parent_; }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Object& Child(int index) const { return *children_.at(index); }
    /// A new child, active, at the end of the children.
    Object& AddChild(std::string childName);
    /// Moves this object under another (null: to the root of its scene), keeping its world pose or its local one.
    void SetParent(Object* parent, bool keepWorld = true);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    /// A descendant by path ("Panel/Title"), inactive ones included.
    Object* Find(std::string_view path) const;
    Object& Root();
    bool IsChildOf(const Object& ancestor) const;
    Scene& GetScene() const { return *scene_; }

    // Activity.
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    /// True from Destroy until the end of the frame, when it is gone.
    bool IsDestroyed() const { return destroyed_; }

    // Components.
    template <class T, class... A>
    T& Add(A&&... args) {
        auto owned = std::make_unique<T>(std::forward<A>(args)...);
        T& component = *owned;
        Attach(std::move(owned));
        return component;
    }
    template <class T>
    T* Get() const {
        const std::type_info* type = &typeid(T);
        for (const Found& f : found_)
            if (f.type == type) return static_cast<T*>(f.component);
        T* result = nullptr;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) {
                result = t;
                break;
            }
        found_.push_back({type, const_cast<std::remove_const_t<T>*>(result)});
        return result;
    }
    template <class T>
    T& GetOrAdd() {
        if (T* t = Get<T>()) return *t;
        return Add<T>();
    }
    template <class T>
    std::vector<T*> GetAll() const {
        std::vector<T*> found;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) found.push_back(t);
        return found;
    }
    /// This object first, then its descendants in hierarchy order.
    template <class T>
    T* GetInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        Walk(includeInactive, [&](const Object& o) {
            found = o.Get<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetAllInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        // Straight into one list: a list of its own for every object of a big tree cost more than the walk.
        // Most objects have none, which what Get remembers tells without a cast of each component.
        Walk(includeInactive, [&](const Object& o) {
            if (!o.Get<T>()) return true;
            for (const auto& c : o.components_)
                if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) found.push_back(t);
            return true;
        });
        return found;
    }
    /// This object first, then its ancestors.
    template <class T>
    T* GetInParent() const {
        for (const Object* o = this; o; o = o->parent_)
            if (T* t = o->Get<T>()) return t;
        return nullptr;
    }
    int ComponentCount() const { return static_cast<int>(components_.size()); }
    Component& ComponentAt(int index) const { return *components_.at(index); }

    /// Visits this object and its descendants while fn returns true; inactive subtrees only when asked.
    template <class F>
    bool Walk(bool includeInactive, F&& fn) const {
        if (!includeInactive && !activeInHierarchy_) return true;
        if (!fn(*this)) return false;
        for (size_t i = 0; i < children_.size(); ++i)
            if (!children_[i]->Walk(includeInactive, fn)) return false;
        return true;
    }

private:
    friend class Scene;
    friend class Lifecycle;
    friend class Component;
    friend class SceneManager;
    void Attach(std::unique_ptr<Component> component);
    /// Forgets what Get found, when a component comes or goes.
    void ForgetFound() const { found_.clear(); }

    // What Get found, by type. A frame asks the same object for the same type many times (a layout for
    // its parent's rectangle, a draw for its canvas group), and each dynamic_cast compares type names.
    struct Found {
        const std::type_info* type;
        void* component;
    };
    mutable std::vector<Found> found_;

    Scene* scene_;
    Object* parent_ = nullptr;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyed_ = false;
    bool building_ = false;  // made inside a BuildScope that has not ended yet
};

/// Marks an object (with its descendants) or one component for destruction at the end of the frame.
void Destroy(Object& object);
void Destroy(Component& component);
void Destroy(const Ref<Object>& object);
/// Destroys after a delay in scaled seconds.
void Destroy(Object& object, float afterSeconds);

}  // namespace engine
