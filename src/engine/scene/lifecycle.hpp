#pragma once
// The engine side of objects and components: who wakes, starts, updates and dies, and when.
#include <vector>

#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"

namespace engine {

class Lifecycle {
public:
    static void Register(Component& c);
    /// The object became active in the hierarchy: wake and enable what it holds, then its children.
    static void Activate(Object& o);
    /// The object stopped being active in the hierarchy: disable, parent first, and end its routines.
    static void Deactivate(Object& o);
    static void EnableComponent(Component& c);
    static void DisableComponent(Component& c);
    static void WakeBuilt(Object& root);
    /// An object made inside a BuildScope: it waits for the scope to end.
    static void NoteBuilt(Object& o);

    static void RunStarts();
    static void RunFixedUpdate();
    static void RunUpdate();
    static void RunLateUpdate();
    static void RunDestroys();
    static void BroadcastAppPause(bool paused);
    static void BroadcastAppQuit();

    static void MarkDestroyed(Object& o);
    static void MarkDestroyed(Component& c);
    /// At once: hooks, then deletion. Used for the end of the frame and for unloading a scene.
    static void DestroyNow(Object& o);
    static void DestroyLater(Object& o, float seconds);

    static int ComponentCount();
    static std::vector<Component*> AllComponents();

private:
    static void DestroyComponentNow(Component& c);
    static void QueueStart(Component& c);
    static void SetFlags(Object& o, bool parentActive);
    static void ActivateHooks(Object& o);
    static void DeactivateHooks(Object& o);
    static void RunFrameHook(int hook, uint8_t without, const char* name, void (Component::*fn)());
};

}  // namespace engine
