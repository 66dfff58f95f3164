/*
 * Fills a row's fixed places from the left and passes show, hide and refresh on to the places in
 * use. The showing flag makes repeated show or hide calls do nothing.
 */
#include "economy/collection/older/my_knicket_list_row.hpp"

#include "economy/collection/older/my_knicket_list_row_item.hpp"
#include "engine/scene/object.hpp"

namespace knickets {

void MyKnicketListRow::AddKnicketToRow(const Knicket& knicket, UI_View_Knicket* knicketView,
                                       UI_Buy_Knicket* buyKnicketView) {
    if (knicketCount >= static_cast<int>(knicketItems.size())) return;
    if (auto& item = knicketItems[knicketCount]) {
        item->SetKnicket(knicket, knicketView, buyKnicketView);
        item->Host().SetActive(true);  // a row's spare places stay empty
    }
    // Counts the place even when its reference is empty, so the next figure goes one place further
    // on.
    ++knicketCount;
}

void MyKnicketListRow::ShowKnickets() {
    if (showing) return;
    showing = true;
    for (int i = 0; i < knicketCount; ++i)
        if (knicketItems[i]) knicketItems[i]->ShowKnicket();
}

void MyKnicketListRow::HideKnickets() {
    if (!showing) return;
    showing = false;
    for (int i = 0; i < knicketCount; ++i)
        if (knicketItems[i]) knicketItems[i]->HideKnicket();
}

// Calls ShowKnicket directly, since ShowKnickets would return at once on a row already showing.
void MyKnicketListRow::RefreshKnickets() {
    if (!showing) return;
    for (int i = 0; i < knicketCount; ++i)
        if (knicketItems[i]) knicketItems[i]->ShowKnicket();
}

bool MyKnicketListRow::FindKnicket(const Knicket& knicket) const {
    for (int i = 0; i < knicketCount; ++i)
        if (knicketItems[i] && knicketItems[i]->knicket.KnicketId == knicket.KnicketId) return true;
    return false;
}

void MyKnicketListRow::Update() {
    // Runs each frame while the flag is set, so a row hidden with the flag still on is shown again
    // at its next update.
    if (shouldCheckForShowing) ShowKnickets();
}

}  // namespace knickets
