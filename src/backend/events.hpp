#pragma once
// The timed events the backend has running, and the special offers it has for this player. A
// failure reaches the caller as an empty list.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "backend/shared/event_records.hpp"

namespace Quillfen::Networking::Events {

class QFEvents {
public:
    using EventsDelegate = std::function<void(const std::vector<QFEvent>&)>;

    static void GetActiveEvents(EventsDelegate onComplete);
    static void GetActiveEvents(int lookAheadHours, EventsDelegate onComplete);
    static void GetActiveEvents(const QFRequestActiveEvents& request, EventsDelegate onComplete);

    /// Absent until the first reply.
    static const std::optional<std::vector<QFEvent>>& ServerEvents();
    static const QFEvent* TryGetFirstEvent(const std::string& name);
    static std::vector<QFEvent> TryGetEvents(const std::string& name);
    static const QFEvent* TryGetEvent(int eventId);
    /// Against the backend's clock, in local time for a local-time event; negative before the start.
    static engine::TimeSpan GetTimeSinceStart(const QFEvent& event);
    static engine::TimeSpan GetTimeRemaining(const QFEvent* event);

    static void Reset();
};

}  // namespace Quillfen::Networking::Events

namespace Quillfen::Networking::TargetedOffers {

class QFTargetedOffers {
public:
    using OffersDelegate = std::function<void(const std::vector<QFTargetedOffer>&)>;

    static void GetActiveOffers(OffersDelegate onComplete);
    static void GetActiveOffers(const QFRequestGetActiveOffers& request, OffersDelegate onComplete);
    static const std::optional<std::vector<QFTargetedOffer>>& ServerOffers();
    static const QFTargetedOffer* TryGetOffer(const std::string& offerId);

    static void Reset();
};

}  // namespace Quillfen::Networking::TargetedOffers
