#pragma once
// The book's pages: the figures it shows, grouped by team in the order each team first appears, and the
// groups cut into pages. A group is never split, so a team larger than a page fills one of its own.
#include <string>
#include <vector>

#include "economy/collection/knicket.hpp"

namespace knickets {

struct CollectionTeam {
    std::string Name;
    std::vector<Knicket> Knickets;
    void AddKnicket(const Knicket& knicket) { Knickets.push_back(knicket); }
};

struct CollectionPage {
    std::vector<CollectionTeam> Teams;
    void AddTeam(CollectionTeam team) { Teams.push_back(std::move(team)); }
};

/// Figures on one page at most, so a page's cells stay few.
inline constexpr int KNICKETS_PER_PAGE = 75;

/// Groups `knickets` by team, keeping their order, and pages the groups; always at least one page.
std::vector<CollectionPage> PageKnickets(const std::vector<Knicket>& knickets, int perPage = KNICKETS_PER_PAGE);

}  // namespace knickets
