/*
 * Calls the components' hooks and carries out destruction, working on one shared set of lists. A
 * change of activity sets the flags of the whole subtree before any hook runs, so hooks see the
 * flags already settled. Enabling queues a component for RunStarts, and frame hooks reach only
 * components that are live and started. MarkDestroyed flags its target at once and queues it;
 * RunDestroys later calls the last hooks and releases it. The lists hold Refs that become empty on
 * deletion, so entries are checked before use and swept out afterwards.
 */
#include "engine/scene/lifecycle.hpp"

#include <cxxabi.h>

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/time.hpp"
#include "engine/core/timers.hpp"
#include "engine/scene/scene.hpp"

namespace engine {

namespace {
// The frame hooks, in the order they run each frame's step.
enum FrameHook { FIXED_UPDATE, UPDATE, LATE_UPDATE, FRAME_HOOKS };

struct LifecycleState {
    std::vector<Ref<Component>> registry;  // by execution order, then creation; empty once deleted
    // Set as components are destroyed, so that RunDestroys sweeps the registry once at its end and
    // not for each of them.
    bool registryHoles = false;
    // Per frame hook, the components that may have one of their own, in registry order. One found
    // without leaves the list, so a frame visits the few that do something rather than every picture.
    std::vector<Ref<Component>> withHook[FRAME_HOOKS];
    uint64_t nextSequence = 0;
    std::vector<Ref<Component>> pendingStarts;
    std::vector<Ref<Object>> pendingObjects;
    std::vector<Ref<Component>> pendingComponents;
    struct Later {
        Ref<Object> object;
        double due;
    };
    std::vector<Later> later;
};
// Built on first use, so it is ready however early a component registers.
LifecycleState& LC() {
    static LifecycleState s;
    return s;
}

std::string TypeName(const Component& c) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(typeid(c).name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : typeid(c).name();
    // The demangled name is allocated with malloc and belongs to the caller; freeing null after a
    // failure does nothing.
    std::free(demangled);
    return name;
}

// An exception is reported and goes no further, so one failing hook does not keep the others from
// running. Callers set woken_, live_ or started_ before calling, so a hook that threw is not tried
// again as if it had never run.
template <class F>
void Call(Component& c, const char* hook, F&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        Faults::Report(TypeName(c) + "::" + hook, e.what());
    } catch (...) {
        Faults::Report(TypeName(c) + "::" + hook, "unknown exception");
    }
}

}  // namespace

void Lifecycle::QueueStart(Component& c) {
    // Turning a component off and on before its start still leaves a single entry in the queue.
    if (c.started_ || c.startQueued_) return;
    c.startQueued_ = true;
    LC().pendingStarts.emplace_back(&c);
}

void Lifecycle::SetFlags(Object& o, bool parentActive) {
    // An object still being built counts as inactive, and through the recursion so does everything
    // below it.
    o.activeInHierarchy_ = parentActive && o.activeSelf_ && !o.building_;
    for (int i = 0; i < o.ChildCount(); ++i) SetFlags(o.Child(i), o.activeInHierarchy_);
}

void Lifecycle::ActivateHooks(Object& o) {
    if (!o.activeInHierarchy_) return;
    // Walked by index with the size read afresh, since a hook may add components to this object.
    for (size_t i = 0; i < o.components_.size(); ++i) {
        if (!o.activeInHierarchy_) return;
        Component& c = *o.components_[i];
        if (c.destroyed_) continue;
        if (!c.woken_) {
            c.woken_ = true;
            Call(c, "Wake", [&] { c.Wake(); });
        }
        // Checked after Wake, which may itself have disabled the component or deactivated the
        // object. Setting live_ first keeps a nested activation from calling OnEnable twice.
        if (o.activeInHierarchy_ && c.enabled_ && !c.live_) {
            c.live_ = true;
            Call(c, "OnEnable", [&] { c.OnEnable(); });
            QueueStart(c);
        }
    }
    // Hooks may add, remove or move children, so the walk uses a copy of the list and then skips
    // any child that is gone, inactive or under another parent.
    std::vector<Ref<Object>> children;
    for (int i = 0; i < o.ChildCount(); ++i) children.emplace_back(o.Child(i));
    for (auto& child : children)
        if (Object* ch = child.Get(); ch && ch->activeInHierarchy_ && ch->Parent() == &o) ActivateHooks(*ch);
}

void Lifecycle::DeactivateHooks(Object& o) {
    for (size_t i = 0; i < o.components_.size(); ++i) {
        Component& c = *o.components_[i];
        // Routines stop even on a component that is not live, and before OnDisable runs.
        detail::Routines::KillOwner(&c);
        if (c.live_) {
            c.live_ = false;
            Call(c, "OnDisable", [&] { c.OnDisable(); });
        }
    }
    std::vector<Ref<Object>> children;
    for (int i = 0; i < o.ChildCount(); ++i) children.emplace_back(o.Child(i));
    for (auto& child : children)
        if (Object* ch = child.Get(); ch && !ch->activeInHierarchy_) DeactivateHooks(*ch);
}

namespace {
// Puts a component after every one of its execution order or lower.
void InsertInOrder(std::vector<Ref<Component>>& list, Component& c, int order) {
    // The common case, order 0 with nothing higher at the end, is appended without a search.
    // Otherwise, adding 0 to orders -5, 0, 0, 10 puts it just before the 10.
    if (order == 0 && (list.empty() || !list.back() || list.back()->ExecutionOrder() <= 0)) {
        list.emplace_back(&c);
        return;
    }
    auto at = std::upper_bound(list.begin(), list.end(), order, [](int o, const Ref<Component>& other) {
        const Component* x = other.Get();
        return x && o < x->ExecutionOrder();
    });
    list.insert(at, Ref<Component>(&c));
}
}  // namespace

void Lifecycle::Register(Component& c) {
    c.sequence_ = ++LC().nextSequence;
    const int order = c.ExecutionOrder();
    InsertInOrder(LC().registry, c, order);
    // Each component starts in all the frame hook lists; RunFrameHook takes it out once it proves
    // to have no hook of that kind. The lists are searched by ExecutionOrder, so its value must
    // not change after this.
    for (auto& list : LC().withHook) InsertInOrder(list, c, order);
}

void Lifecycle::Activate(Object& o) {
    // A root has no parent to wait for, so only its own flags decide.
    SetFlags(o, o.Parent() ? o.Parent()->activeInHierarchy_ : true);
    ActivateHooks(o);
}

void Lifecycle::Deactivate(Object& o) {
    SetFlags(o, false);
    DeactivateHooks(o);
}

void Lifecycle::EnableComponent(Component& c) {
    if (!c.woken_) {
        c.woken_ = true;
        Call(c, "Wake", [&] { c.Wake(); });
    }
    // Wake may have changed any of this, so the conditions are tested after it.
    if (c.host_->activeInHierarchy_ && c.enabled_ && !c.live_ && !c.destroyed_) {
        c.live_ = true;
        Call(c, "OnEnable", [&] { c.OnEnable(); });
        QueueStart(c);
    }
}

void Lifecycle::DisableComponent(Component& c) {
    if (!c.live_) return;
    c.live_ = false;
    Call(c, "OnDisable", [&] { c.OnDisable(); });
}

void Lifecycle::WakeBuilt(Object& root) {
    root.Walk(true, [](const Object& o) {
        const_cast<Object&>(o).building_ = false;
        return true;
    });
    // Under a parent still being built, or an inactive one, the hooks wait until that parent is
    // activated.
    if (root.Parent() && root.Parent()->building_) return;
    if (root.Parent() && !root.Parent()->activeInHierarchy_) return;
    Activate(root);
}

void Lifecycle::NoteBuilt(Object& o) {
    o.building_ = true;
    // Only the top of a tree under construction is noted, as WakeBuilt covers everything beneath
    // it.
    if (!o.parent_ || !o.parent_->building_) BuildScope::Note(o);
}

void Lifecycle::RunStarts() {
    auto& pending = LC().pendingStarts;
    // A Start may enable further components, which join the emptied queue and are started in
    // another round of this same call.
    while (!pending.empty()) {
        auto batch = std::move(pending);
        pending.clear();
        // Equal orders keep the sequence in which they were queued: orders 0, -10, 0 run as -10
        // and then the two zeros.
        std::stable_sort(batch.begin(), batch.end(), [](const Ref<Component>& a, const Ref<Component>& b) {
            const Component* x = a.Get();
            const Component* y = b.Get();
            return (x ? x->ExecutionOrder() : 0) < (y ? y->ExecutionOrder() : 0);
        });
        for (auto& ref : batch) {
            Component* c = ref.Get();
            if (!c) continue;
            // Cleared even when the start is skipped, so a component disabled in the meantime can
            // be queued again when next enabled.
            c->startQueued_ = false;
            if (c->started_ || !c->live_ || c->destroyed_) continue;
            c->started_ = true;
            Call(*c, "Start", [&] { c->Start(); });
        }
    }
}

// Calls one frame hook on every live, started component that has it, then drops from the hook's list
// those that are gone or turned out to have none.
void Lifecycle::RunFrameHook(int hook, uint8_t without, const char* name, void (Component::*fn)()) {
    auto& list = LC().withHook[hook];
    bool holes = false;
    const size_t count = list.size();
    // Hooks may register components and so grow this list, hence indexes and not iterators.
    // Removal waits until the loop is over.
    for (size_t i = 0; i < count && i < list.size(); ++i) {
        Component* c = list[i].Get();
        if (c && c->started_ && c->live_ && !c->destroyed_) Call(*c, name, [&] { (c->*fn)(); });
        // The base version of a hook sets this bit when called. An override must therefore not
        // call the base one, or its component would leave the list after that call.
        holes = holes || !c || (c->withoutHooks_ & without);
    }
    if (holes)
        std::erase_if(list, [without](const Ref<Component>& ref) {
            const Component* c = ref.Get();
            return !c || (c->withoutHooks_ & without);
        });
}

void Lifecycle::RunFixedUpdate() {
    // The first constant is the list's index and the second the bit in withoutHooks_: 0 and 1
    // here, 1 and 2 for Update, 2 and 4 for LateUpdate.
    RunFrameHook(FIXED_UPDATE, Component::FIXED_UPDATE, "FixedUpdate", &Component::FixedUpdate);
}
void Lifecycle::RunUpdate() {
    RunFrameHook(UPDATE, Component::UPDATE, "Update", &Component::Update);
}
void Lifecycle::RunLateUpdate() {
    RunFrameHook(LATE_UPDATE, Component::LATE_UPDATE, "LateUpdate", &Component::LateUpdate);
}

void Lifecycle::BroadcastAppPause(bool paused) {
    // This also reaches disabled components and those on inactive objects. The loop runs over a
    // copy, so hooks may register more.
    for (Component* c : AllComponents()) Call(*c, "OnAppPause", [&] { c->OnAppPause(paused); });
}

void Lifecycle::BroadcastAppQuit() {
    for (Component* c : AllComponents()) Call(*c, "OnAppQuit", [&] { c->OnAppQuit(); });
}

void Lifecycle::MarkDestroyed(Object& o) {
    if (o.destroyed_) return;
    o.Walk(true, [](const Object& each) {
        auto& obj = const_cast<Object&>(each);
        obj.destroyed_ = true;
        for (auto& c : obj.components_) detail::Routines::KillOwner(c.get());
        return true;
    });
    // Only the top object is queued; DestroyNow walks the rest of its subtree.
    LC().pendingObjects.emplace_back(&o);
}

void Lifecycle::MarkDestroyed(Component& c) {
    if (c.destroyed_) return;
    detail::Routines::KillOwner(&c);
    LC().pendingComponents.emplace_back(&c);
    c.destroyed_ = true;
    if (c.host_) c.host_->ForgetFound();
}

void Lifecycle::DestroyLater(Object& o, float seconds) {
    LC().later.push_back({Ref<Object>(&o), Time::NowPrecise() + seconds});
}

void Lifecycle::DestroyComponentNow(Component& c) {
    if (c.live_) {
        c.live_ = false;
        Call(c, "OnDisable", [&] { c.OnDisable(); });
    }
    // A component that never woke gets no OnDestroy.
    if (c.woken_) Call(c, "OnDestroy", [&] { c.OnDestroy(); });
    detail::Routines::KillOwner(&c);
    // Done after the hooks, so that a timer set by OnDestroy is cancelled as well. Releasing the
    // component is left to the caller.
    Timers::CancelAll(c);
    LC().registryHoles = true;
}

void Lifecycle::DestroyNow(Object& o) {
    // Deactivating the whole tree first lets its live components get OnDisable before the first
    // OnDestroy is called.
    if (o.activeInHierarchy_) Deactivate(o);
    o.Walk(true, [](const Object& each) {
        auto& obj = const_cast<Object&>(each);
        obj.destroyed_ = true;
        for (auto& c : obj.components_) DestroyComponentNow(*c);
        return true;
    });
    Object* parent = o.Parent();
    auto& list = parent ? parent->children_ : o.scene_->roots_;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &o; });
    if (it != list.end()) {
        // Taken out of the owner's list before it is released, so the list is already in order
        // while destructors run.
        auto owned = std::move(*it);
        list.erase(it);
        owned.reset();
    }
}

void Lifecycle::RunDestroys() {
    auto& later = LC().later;
    // Objects that are due are marked here, ahead of the loop below, so they go in this same call.
    // The small allowance absorbs rounding in the times.
    for (auto it = later.begin(); it != later.end();) {
        if (!it->object) {
            it = later.erase(it);
        } else if (Time::NowPrecise() + 1e-6 >= it->due) {
            MarkDestroyed(*it->object);
            it = later.erase(it);
        } else {
            ++it;
        }
    }
    // OnDestroy may destroy more; keep going until nothing is left.
    while (!LC().pendingObjects.empty() || !LC().pendingComponents.empty()) {
        // The queue is moved out first because hooks may add to it. Components go before objects,
        // so one queued along with its host is removed first and does not get OnDestroy twice.
        auto comps = std::move(LC().pendingComponents);
        LC().pendingComponents.clear();
        for (auto& ref : comps) {
            Component* c = ref.Get();
            if (!c) continue;
            // Fetched now, because erasing the component from the host's list releases it while
            // the host is still needed.
            Object& host = *c->host_;
            DestroyComponentNow(*c);
            std::erase_if(host.components_, [&](const auto& p) { return p.get() == c; });
            host.ForgetFound();
        }
        auto objects = std::move(LC().pendingObjects);
        LC().pendingObjects.clear();
        for (auto& ref : objects)
            if (Object* o = ref.Get()) DestroyNow(*o);
    }
    if (LC().registryHoles) {
        std::erase_if(LC().registry, [](const Ref<Component>& c) { return !c; });
        LC().registryHoles = false;
    }
}

// Empty entries can remain until the next sweep, so the list's size would be too high. Components
// marked but not yet released are counted.
int Lifecycle::ComponentCount() {
    return static_cast<int>(
        std::count_if(LC().registry.begin(), LC().registry.end(), [](const Ref<Component>& c) { return bool(c); }));
}

std::vector<Component*> Lifecycle::AllComponents() {
    std::vector<Component*> all;
    for (const auto& ref : LC().registry)
        if (Component* c = ref.Get(); c && !c->destroyed_) all.push_back(c);
    return all;
}

}  // namespace engine
