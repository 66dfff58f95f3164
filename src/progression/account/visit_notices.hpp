#pragma once
// What the town shows on arrival, at most one thing a visit: the calendar's door, an announcement, the
// newsletter offer. The visit's number picks where the checks start, so later visits of a run ask less.
namespace knickets {

/// Runs the checks from step `visit` (1 = the calendar) on; true when one of them showed something.
bool ShowVisitNotice(int visit);

}  // namespace knickets
