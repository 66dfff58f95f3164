/*
 * Keeps one program-wide table from method name to handlers and passes an event to them in the
 * order they registered.
 */
#include "engine/anim/animation_events.hpp"

#include <unordered_map>
#include <vector>

namespace engine {

namespace {
std::unordered_map<std::string, std::vector<AnimationEvents::Handler>>& AnimationEventTable() {
    static std::unordered_map<std::string, std::vector<AnimationEvents::Handler>> table;
    return table;
}
}  // namespace

void AnimationEvents::Register(std::string method, Handler handler) {
    AnimationEventTable()[std::move(method)].push_back(std::move(handler));
}

bool AnimationEvents::Deliver(Object& target, const AnimationEvent& event) {
    const auto it = AnimationEventTable().find(event.method);
    if (it == AnimationEventTable().end()) return false;
    const auto handlers = it->second;  // a handler may register more
    bool heard = false;
    // The call stands left of the ||, so the remaining handlers still run after one has heard the
    // event.
    for (const auto& h : handlers) heard = h(target, event) || heard;
    return heard;
}

}  // namespace engine
