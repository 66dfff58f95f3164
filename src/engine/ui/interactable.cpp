/*
 * Walks from the element up to the root and refuses at the first enabled CanvasGroup that is not
 * interactable.
 */
#include "engine/ui/interactable.hpp"

#include "engine/scene/object.hpp"
#include "engine/ui/canvas.hpp"

namespace engine {

bool GroupsAllowInteraction(const Object& element) {
    for (const Object* o = &element; o; o = o->Parent())
        for (const CanvasGroup* g : o->GetAll<CanvasGroup>())
            if (g->ActiveAndEnabled() && !g->interactable) return false;
    return true;
}

}  // namespace engine
