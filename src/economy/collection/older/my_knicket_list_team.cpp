/*
 * Fills one team's group and stacks its rows at ever lower positions under the title. SetTeam has
 * to come before Refresh, which looks the figures up by the stored team name. TeamLoadComplete
 * reveals the parts and the rows, OnDisable hides them again but keeps them, and UnloadTeam
 * destroys the row objects for good.
 */
#include "economy/collection/older/my_knicket_list_team.hpp"

#include "economy/collection/knicket_manager.hpp"
#include "economy/collection/older/my_knicket_list_row.hpp"
#include "engine/scene/object.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_image.hpp"
#include "framework/localization/basic_text_updater.hpp"
#include "framework/services/master_controller.hpp"

namespace knickets {

void MyKnicketListTeam::SetTeam(const std::string& teamName) {
    team = teamName;
    // Only a name still holding the clone marker changes: "Group(Clone)" becomes "Group" plus the
    // team name. Once the marker is gone, a later call leaves the object's name as it is.
    if (const size_t at = Host().name.find("(Clone)"); at != std::string::npos)
        Host().name.replace(at, std::string("(Clone)").size(), teamName);
    if (teamTitle) teamTitle->SetTerm("Team/" + teamName);
}

void MyKnicketListTeam::AddRowToTeam(MyKnicketListRow& row) {
    rows.emplace_back(row);
    row.Host().SetParent(&Host(), false);
    row.Host().transform.SetLocalScale(Host().transform.LocalScale());
    // The new row is already counted in rows, so the first sits at 225 + 50 - 500 = -225 and the
    // second at -725.
    if (auto* rect = row.Host().Get<engine::RectTransform>())
        rect->anchoredPosition = {
            0, static_cast<float>(TEAM_TOP_MARGIN + 50 - static_cast<int>(rows.size()) * ROW_HEIGHT)};
}

float MyKnicketListTeam::GetTotalHeight() const {
    // Two rows give 2 * 500 + 225 + 100 = 1325; an empty team still takes up its margins, 325.
    return static_cast<float>(static_cast<int>(rows.size()) * ROW_HEIGHT + TEAM_TOP_MARGIN + TEAM_BOTTOM_MARGIN);
}

void MyKnicketListTeam::SetCount(int collected, int total) {
    collectedCount = collected;
    totalCount = total;
    if (teamCount) teamCount->SetText(std::to_string(collected) + "/" + std::to_string(total));
}

void MyKnicketListTeam::ShowParts(bool show) {
    if (backgroundImage) backgroundImage->SetEnabled(show);
    if (underlineObject) underlineObject->SetActive(show);
    if (teamTitle) teamTitle->Host().SetActive(show);
    if (countObject) countObject->SetActive(show);
}

void MyKnicketListTeam::TeamLoadComplete() {
    ShowParts(true);
    for (const auto& row : rows)
        if (row) {
            row->Host().SetActive(true);
            row->shouldCheckForShowing = true;
        }
}

void MyKnicketListTeam::OnDisable() {
    ShowParts(false);
    for (const auto& row : rows)
        if (row) {
            row->HideKnickets();
            row->shouldCheckForShowing = false;
            row->Host().SetActive(false);
        }
}

void MyKnicketListTeam::Refresh() {
    for (const auto& row : rows)
        if (row) row->RefreshKnickets();
    MasterController* master = MasterController::Instance();
    if (!master) return;
    const KnicketManager& figures = master->GetKnicketManager();
    int collected = 0, total = 0;
    for (const Knicket& k : figures.GetKnicketsForTeam(team)) {
        ++total;
        // The comparison adds 0 or 1, so three copies of a figure still count as one collected.
        collected += figures.GetUnlockCountForKnicket(k) > 0;
    }
    SetCount(collected, total);
}

void MyKnicketListTeam::UnloadTeam() {
    for (const auto& row : rows)
        if (row) {
            row->HideKnickets();
            engine::Destroy(row->Host());
        }
    // AddRowToTeam places by the size of this list, so it must be emptied for a reloaded team to
    // start at the top again.
    rows.clear();
}

}  // namespace knickets
