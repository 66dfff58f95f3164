/*
 * Keeps the tree of objects: a child is owned by its parent's list and a root by its scene's list,
 * so moving an object means carrying its unique_ptr from one list to another. Changes to the tree,
 * to activity or to components update the object's own state first and then leave the hooks to
 * Lifecycle, unless the object is still being built, when they wait for the BuildScope to end.
 */
#include "engine/scene/object.hpp"

#include <algorithm>

#include "engine/scene/lifecycle.hpp"
#include "engine/scene/scene.hpp"

namespace engine {

Object::Object(std::string objectName, Scene& scene) : name(std::move(objectName)), scene_(&scene) {}

// Cleared by hand because members die in reverse order of declaration, which would take
// components_ before children_.
Object::~Object() {
    // Children go before their parent, components before their object.
    children_.clear();
    components_.clear();
    ForgetFound();
}

Object& Object::AddChild(std::string childName) {
    auto child = std::make_unique<Object>(std::move(childName), *scene_);
    Object& ref = *child;
    child->parent_ = this;
    child->layer = layer;
    children_.push_back(std::move(child));
    if (BuildScope::Building()) {
        Lifecycle::NoteBuilt(ref);
    } else {
        // Copying the flag is enough here: a new child holds no components yet, so there is
        // nothing to enable.
        ref.activeInHierarchy_ = activeInHierarchy_;
    }
    return ref;
}

namespace {
std::unique_ptr<Object> TakeOut(std::vector<std::unique_ptr<Object>>& list, Object* o) {
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == o; });
    if (it == list.end()) return nullptr;
    auto owned = std::move(*it);
    list.erase(it);
    return owned;
}
}  // namespace

void Object::SetParent(Object* newParent, bool keepWorld) {
    if (newParent == parent_) return;
    for (Object* p = newParent; p; p = p->parent_)
        if (p == this) return;  // would make a loop
    // The world pose is read while the old parent chain still holds, since all three values are
    // computed through it.
    const Vec3 worldPos = transform.Position();
    const Quat worldRot = transform.Rotation();
    const Vec3 worldScale = transform.LossyScale();
    const bool wasActive = activeInHierarchy_;

    // parent_ and scene_ must still name the old owner here; self keeps the subtree alive between
    // the two lists.
    std::unique_ptr<Object> self = parent_ ? TakeOut(parent_->children_, this) : TakeOut(scene_->roots_, this);
    parent_ = newParent;
    if (newParent) {
        newParent->children_.push_back(std::move(self));
        if (newParent->scene_ != scene_)
            Walk(true, [&](const Object& o) {
                const_cast<Object&>(o).scene_ = newParent->scene_;
                return true;
            });
    } else {
        scene_->roots_.push_back(std::move(self));
    }
    if (keepWorld) {
        transform.SetPosition(worldPos);
        transform.SetRotation(worldRot);
        // Divides the parent's scale out: a world scale of 6 under a parent of 2 becomes a local
        // 3. A parent scale of 0 gives 0 instead of a division by zero.
        const Vec3 parentScale = newParent ? newParent->transform.LossyScale() : Vec3{1};
        transform.SetLocalScale({parentScale.x == 0 ? 0 : worldScale.x / parentScale.x,
                                 parentScale.y == 0 ? 0 : worldScale.y / parentScale.y,
                                 parentScale.z == 0 ? 0 : worldScale.z / parentScale.z});
    }
    // Needed besides the setters: with keepWorld false none of them ran, and an equal position or
    // scale returns early, yet the world matrix now hangs on another parent.
    transform.Invalidate();
    if (building_) return;
    const bool nowActive = activeSelf_ && (newParent ? newParent->activeInHierarchy_ : true);
    if (nowActive && !wasActive) Lifecycle::Activate(*this);
    if (!nowActive && wasActive) Lifecycle::Deactivate(*this);
}

int Object::SiblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : scene_->roots_;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return -1;
}

void Object::SetSiblingIndex(int index) {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    auto self = TakeOut(list, this);
    // Clamped against the list without this object: among three siblings index 2 means last, and
    // the huge index of SetAsLastSibling becomes 2 as well.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, std::move(self));
}

// Takes one path part per turn: "Panel/Title" looks for Panel, then for Title among its children.
// The first child with a matching name is followed, without going back to a later namesake, and an
// empty path gives this object.
Object* Object::Find(std::string_view path) const {
    const Object* current = this;
    while (!path.empty() && current) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Object* next = nullptr;
        for (const auto& c : current->children_)
            if (c->name == part) {
                next = c.get();
                break;
            }
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Object*>(current);
}

Object& Object::Root() {
    Object* o = this;
    while (o->parent_) o = o->parent_;
    return *o;
}

bool Object::IsChildOf(const Object& ancestor) const {
    for (const Object* p = this; p; p = p->parent_)
        if (p == &ancestor) return true;
    return false;
}

void Object::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    if (building_) return;
    const bool parentActive = parent_ ? parent_->activeInHierarchy_ : true;
    if (!parentActive) return;
    if (active)
        Lifecycle::Activate(*this);
    else
        Lifecycle::Deactivate(*this);
}

void Object::Attach(std::unique_ptr<Component> owned) {
    Component& c = *owned;
    c.host_ = this;
    components_.push_back(std::move(owned));
    // Get also remembers that it found nothing, so without this the new component would stay
    // unseen for a type asked for before.
    ForgetFound();
    Lifecycle::Register(c);
    if (activeInHierarchy_ && !building_) Lifecycle::EnableComponent(c);
}

void Destroy(Object& object) {
    Lifecycle::MarkDestroyed(object);
}
void Destroy(Component& component) {
    Lifecycle::MarkDestroyed(component);
}
void Destroy(const Ref<Object>& object) {
    if (Object* o = object.Get()) Lifecycle::MarkDestroyed(*o);
}
void Destroy(Object& object, float afterSeconds) {
    Lifecycle::DestroyLater(object, afterSeconds);
}

}  // namespace engine
