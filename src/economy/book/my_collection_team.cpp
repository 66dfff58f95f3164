/*
 * Fills one team's group with a cell per figure, reusing spare cells before making new ones.
 * SetTeam resets the list and tally, AddKnicket adds cells and counts the owned figures, and
 * UpdateUnlockCount must follow to put the tally on screen.
 */
#include "economy/book/my_collection_team.hpp"

#include "economy/book/my_collection_knicket.hpp"
#include "engine/scene/object.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/rect_transform.hpp"
#include "framework/localization/localization.hpp"

namespace knickets {

void MyCollectionTeam::SetTeam(const std::string& team) {
    // Hiding or destroying cells is left to UnloadTeam and DestroyTeam, which walk this list and
    // so must run before it is cleared.
    Knickets.clear();
    collectedCount_ = 0;
    team_ = team;
    if (teamLabel) teamLabel->SetText(Localization::Get("Team/" + team).value_or(team));
}

void MyCollectionTeam::AddKnicket(const Knicket& knicket,
                                  std::vector<engine::Ref<MyCollectionKnicket>>& existingKnickets) {
    engine::Object& parent = cellParent ? *cellParent : Host();
    MyCollectionKnicket* cell = nullptr;
    // Empty references are popped and skipped, so one dead spare at the end does not hide a live
    // one before it.
    while (!existingKnickets.empty() && !cell) {
        cell = existingKnickets.back().Get();
        existingKnickets.pop_back();
    }
    if (cell)
        cell->Host().SetParent(&parent, false);
    else if (knicketContent)
        cell = &knicketContent(parent);
    if (!cell) return;
    // A reused cell may stand anywhere among the children; moving it last keeps the cells in the
    // order the figures are added.
    cell->Host().SetAsLastSibling();
    if (dressCell) dressCell(*cell);
    cell->SetKnicket(knicket);
    Knickets.emplace_back(*cell);
    if (cell->IsUnlocked()) ++collectedCount_;
}

void MyCollectionTeam::UpdateUnlockCount() {
    if (teamUnlockCount) teamUnlockCount->SetText(std::to_string(collectedCount_) + "/" + std::to_string(Count()));
}

void MyCollectionTeam::Refresh() {
    // Counted afresh, so repeated refreshes do not add up.
    collectedCount_ = 0;
    for (auto& cell : Knickets) {
        if (!cell) continue;
        cell->Refresh();
        if (cell->IsUnlocked()) ++collectedCount_;
    }
    UpdateUnlockCount();
}

void MyCollectionTeam::UnloadTeam() {
    for (auto& cell : Knickets)
        if (cell) cell->HideKnicket();
}

void MyCollectionTeam::DestroyTeam() {
    for (auto& cell : Knickets)
        if (cell) engine::Destroy(cell->Host());
    engine::Destroy(Host());
}

MyCollectionKnicket* MyCollectionTeam::FindKnicket(const Knicket& knicket) const {
    for (const auto& cell : Knickets)
        if (cell && cell->GetKnicketName() == knicket.Name) return cell.Get();
    return nullptr;
}

float MyCollectionTeam::GetYPosition() const {
    const auto* rect = Host().Get<engine::RectTransform>();
    return rect ? rect->anchoredPosition.y : 0.f;
}

}  // namespace knickets
