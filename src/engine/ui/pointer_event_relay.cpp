/*
 * Matches an event's name to the signal that carries it, so that the relay takes only events with
 * listeners.
 */
#include "engine/ui/pointer_event_relay.hpp"

namespace engine {

const Signal<PointerEvent&>* PointerEventRelay::SignalFor(std::string_view event) const {
    // Built on each call, since it holds the addresses of this relay's own signals. An event
    // without a row here is refused by Wants, even if its handler is implemented.
    const std::pair<std::string_view, const Signal<PointerEvent&>*> table[] = {
        {PointerEnterHandler::EVENT, &PointerEnter},
        {PointerExitHandler::EVENT, &PointerExit},
        {PointerDownHandler::EVENT, &PointerDown},
        {PointerUpHandler::EVENT, &PointerUp},
        {PointerClickHandler::EVENT, &PointerClick},
        {BeginDragHandler::EVENT, &BeginDrag},
        {DragHandler::EVENT, &Drag},
        {EndDragHandler::EVENT, &EndDrag},
        {DropHandler::EVENT, &Drop},
        {ScrollHandler::EVENT, &Scroll},
    };
    for (const auto& [name, signal] : table)
        if (name == event) return signal;
    return nullptr;
}

bool PointerEventRelay::Wants(std::string_view event) const {
    const auto* signal = SignalFor(event);
    return signal && signal->HasListeners();
}

}  // namespace engine
