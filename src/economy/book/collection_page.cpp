/*
 * Finds each figure's group by a linear search over the teams met so far, then packs the whole
 * groups greedily into pages.
 */
#include "economy/book/collection_page.hpp"

#include <algorithm>

namespace knickets {

std::vector<CollectionPage> PageKnickets(const std::vector<Knicket>& knickets, int perPage) {
    std::vector<CollectionTeam> teams;
    for (const Knicket& k : knickets) {
        auto team = std::find_if(teams.begin(), teams.end(), [&](const CollectionTeam& t) { return t.Name == k.Team; });
        if (team == teams.end()) {
            teams.push_back({k.Team, {}});
            team = teams.end() - 1;
        }
        team->AddKnicket(k);
    }
    std::vector<CollectionPage> pages(1);
    int onPage = 0;
    for (CollectionTeam& team : teams) {
        const int size = static_cast<int>(team.Knickets.size());
        // With 75 a page, groups of 40, 30 and 10 put 70 on the first page; 80 would pass 75, so
        // the last opens a second.
        if (!pages.back().Teams.empty() && onPage + size > perPage) {
            pages.emplace_back();
            onPage = 0;
        }
        onPage += size;
        pages.back().AddTeam(std::move(team));
    }
    return pages;
}

}  // namespace knickets
