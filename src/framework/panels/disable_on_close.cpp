/*
 * Turns a disable inherited from a parent into the object's own inactive flag, which outlasts the
 * parent's return.
 */
#include "framework/panels/disable_on_close.hpp"

#include "engine/scene/object.hpp"

namespace knickets {

void DisableOnClose::OnDisable() {
    Host().SetActive(false);
}

}  // namespace knickets
