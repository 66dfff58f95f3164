/*
 * Asks the backend for running events and for targeted offers, and keeps the last reply of each
 * kind in a function-local static that the lookups read. The shorter fetch overloads lead to the
 * one taking a request, whose reply handler replaces the stored list and then calls the delegate.
 * Until the first reply, and again after Reset, the list is absent and the lookups find nothing.
 * Event and offer pointers from the lookups point into the stored list, so the next reply or Reset
 * leaves them dangling.
 */
#include "backend/events.hpp"

#include "backend/net_log.hpp"
#include "backend/net_time.hpp"
#include "backend/qf_net.hpp"

namespace Quillfen::Networking::Events {

namespace {
constexpr const char* EVENTS_ENDPOINT = "events";

// Absent and empty differ: absent means no reply since the start or the last Reset, empty means a
// reply came without events.
std::optional<std::vector<QFEvent>>& Events() {
    static std::optional<std::vector<QFEvent>> events;
    return events;
}

// Picks the clock that matches how the event's start and end are expressed; mixing the two would
// shift every span by the local UTC offset.
engine::DateTime NowFor(const QFEvent& event) {
    return event.isLocalTime ? QFNetTime::SyncedLocalTime() : QFNetTime::GetServerUTCNow();
}
}  // namespace

void QFEvents::GetActiveEvents(EventsDelegate onComplete) {
    GetActiveEvents(0, std::move(onComplete));
}

void QFEvents::GetActiveEvents(int lookAheadHours, EventsDelegate onComplete) {
    QFRequestActiveEvents request;
    request.lookAheadHours = lookAheadHours;
    GetActiveEvents(request, std::move(onComplete));
}

void QFEvents::GetActiveEvents(const QFRequestActiveEvents& request, EventsDelegate onComplete) {
    QFNet::SendPostRequest(EVENTS_ENDPOINT, {}, request, [onComplete](const QFNet::Response& r) {
        auto& events = Events();
        // Replaced before the reply is examined, so an error or a reply without JSON leaves an
        // empty list rather than the previous events.
        events.emplace();
        if (r.IsError()) {
            QFNetLog::Error("Error obtaining active event data: " + *r.error, QFNetLogSettings::Instance().Events());
        } else if (r.json && !FromJson(*r.json, *events, JsonMode::Typed)) {
            // An unreadable list means no event, as a failure does.
            QFNetLog::Error("Error obtaining active event data: unreadable list",
                            QFNetLogSettings::Instance().Events());
        }
        if (onComplete) onComplete(*events);
    });
}

const std::optional<std::vector<QFEvent>>& QFEvents::ServerEvents() {
    return Events();
}

const QFEvent* QFEvents::TryGetFirstEvent(const std::string& name) {
    if (!Events()) return nullptr;
    for (const auto& e : *Events())
        if (e.name == name) return &e;
    return nullptr;
}

// Returns copies, so the result stays valid after a later reply, unlike the pointer from
// TryGetFirstEvent.
std::vector<QFEvent> QFEvents::TryGetEvents(const std::string& name) {
    std::vector<QFEvent> found;
    if (Events())
        for (const auto& e : *Events())
            if (e.name == name) found.push_back(e);
    return found;
}

const QFEvent* QFEvents::TryGetEvent(int eventId) {
    if (!Events()) return nullptr;
    for (const auto& e : *Events())
        if (e.id == eventId) return &e;
    return nullptr;
}

engine::TimeSpan QFEvents::GetTimeSinceStart(const QFEvent& event) {
    return NowFor(event) - event.start;
}

// Accepts null, so a failed lookup can be passed straight in and gives a default TimeSpan. Past
// the end the span is negative: an end of 12:00 read at 12:30 gives minus 30 minutes.
engine::TimeSpan QFEvents::GetTimeRemaining(const QFEvent* event) {
    return event ? event->end - NowFor(*event) : engine::TimeSpan();
}

void QFEvents::Reset() {
    Events().reset();
}

}  // namespace Quillfen::Networking::Events

namespace Quillfen::Networking::TargetedOffers {

namespace {
constexpr const char* OFFERS_ENDPOINT = "targetedoffers";

std::optional<std::vector<QFTargetedOffer>>& Offers() {
    static std::optional<std::vector<QFTargetedOffer>> offers;
    return offers;
}
}  // namespace

void QFTargetedOffers::GetActiveOffers(OffersDelegate onComplete) {
    GetActiveOffers(QFRequestGetActiveOffers{}, std::move(onComplete));
}

void QFTargetedOffers::GetActiveOffers(const QFRequestGetActiveOffers& request, OffersDelegate onComplete) {
    QFNet::SendPostRequest(OFFERS_ENDPOINT, {}, request, [onComplete](const QFNet::Response& r) {
        auto& offers = Offers();
        offers.emplace();
        if (r.IsError()) {
            QFNetLog::Error("Error obtaining active offer data: " + *r.error, QFNetLogSettings::Instance().Events());
        } else if (r.json && !FromJson(*r.json, *offers, JsonMode::Typed)) {
            // Starts again from an empty list in case the failed parse had already added offers.
            offers.emplace();
            QFNetLog::Error("Error obtaining active offer data: unreadable list",
                            QFNetLogSettings::Instance().Events());
        }
        if (onComplete) onComplete(*offers);
    });
}

const std::optional<std::vector<QFTargetedOffer>>& QFTargetedOffers::ServerOffers() {
    return Offers();
}

// The id is matched against the offer's name field, and the first match wins.
const QFTargetedOffer* QFTargetedOffers::TryGetOffer(const std::string& offerId) {
    if (!Offers()) return nullptr;
    for (const auto& o : *Offers())
        if (o.name == offerId) return &o;
    return nullptr;
}

void QFTargetedOffers::Reset() {
    Offers().reset();
}

}  // namespace Quillfen::Networking::TargetedOffers
