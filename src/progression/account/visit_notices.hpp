#pragma once
// What the town shows on arrival, at most one thing a visit: the calendar's door, the event's
// introduction, an announcement, the newsletter offer. The visit's number picks where the checks start,
// so later visits of a run ask less.
#include "engine/core/routine.hpp"

namespace knickets {

/// Runs the checks from step `visit` (1 = the calendar) on; true when one of them showed something.
bool ShowVisitNotice(int visit);
/// The same, but first gives the backend a moment to say whether an event runs, since the event's
/// introduction depends on it. Started on the town's controller, so leaving the town drops it.
engine::Routine ShowVisitNoticeWhenEventsKnown(int visit);

}  // namespace knickets
