/*
 * Keeps the number of page dots equal to the number of pages and lights the chosen one.
 */
#include "economy/book/page_controls.hpp"

#include <algorithm>
#include "economy/book/selected_dot.hpp"

#include "engine/scene/object.hpp"

namespace knickets {

void PageControls::SetNumPages(int pages) {
    while (static_cast<int>(dots.size()) < pages && dotPrefab) {
        SelectedDot& dot = dotPrefab(Host());
        // The count includes the new dot: with one dot and the arrow before it, there are three
        // children, so it takes index 1 and the arrow stays last.
        dot.Host().SetSiblingIndex(std::max(0, Host().ChildCount() - 2));
        dots.emplace_back(dot);
    }
    while (static_cast<int>(dots.size()) > pages) {
        if (dots.back()) engine::Destroy(dots.back()->Host());
        dots.pop_back();
    }
    SelectPage(0);
}

void PageControls::SelectPage(int page) {
    for (size_t k = 0; k < dots.size(); ++k)
        if (dots[k]) dots[k]->SetSelected(static_cast<int>(k) == page);
}

}  // namespace knickets
