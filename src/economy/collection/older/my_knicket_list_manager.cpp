/*
 * Builds the scrolling list of figures over several frames and glides it to a chosen team or row.
 * Enabling starts Fill, which adds one team group per frame and keeps a running height that places
 * each group and sizes the content. The scroll routines wait on fillingList, because group
 * positions and maxScrollY are complete only when Fill ends. The groups in teams are held by
 * references that can go empty, so they are tested before use. Disabling unloads and destroys the
 * groups, and the next enabling builds them afresh.
 */
#include "economy/collection/older/my_knicket_list_manager.hpp"

#include <cmath>

#include "economy/collection/knicket_manager.hpp"
#include "economy/collection/older/my_knicket_list_row.hpp"
#include "economy/collection/older/my_knicket_list_team.hpp"
#include "economy/collection/older/ui_buy_knicket.hpp"
#include "engine/core/time.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/scrollbar.hpp"
#include "framework/localization/localization.hpp"
#include "framework/panels/loading_popup_panel.hpp"
#include "framework/panels/panel_manager.hpp"
#include "framework/services/master_controller.hpp"

namespace knickets {

namespace {

constexpr float LIST_SCROLL_DONE = 0.0001f;
constexpr float NO_ROW_OFFSET = 100;

LoadingPopupPanel* ListLoadingPopup() {
    PanelManager* panels = PanelManager::Instance();
    return panels ? panels->GetPanel<LoadingPopupPanel>() : nullptr;
}

}  // namespace

// Normalised position 1 is the top. Movement is stopped so that leftover speed cannot carry the
// list away again. Vertical dragging stays off afterwards, so the caller has to turn it back on
// when the list is ready.
void MyKnicketListManager::ScrollDefaults() {
    if (!scrollRect) return;
    scrollRect->SetVerticalNormalizedPosition(1);
    scrollRect->StopMovement();
    scrollRect->vertical = false;
    if (auto* content = Host().Get<engine::RectTransform>()) content->anchoredPosition.y = 0;
}

void MyKnicketListManager::OnEnable() {
    ScrollDefaults();
    teams.clear();
    StartRoutine(Fill());
}

void MyKnicketListManager::FillList() {
    StartRoutine(Fill());
}

engine::Routine MyKnicketListManager::Fill() {
    fillingList = true;
    float h = LIST_TOP_MARGIN;
    for (int i = Host().ChildCount() - 1; i >= 0; --i) engine::Destroy(Host().Child(i));
    if (LoadingPopupPanel* popup = ListLoadingPopup())
        popup->Show(Localization::Get("LoadingPopup/Message/Generic").value_or(""));
    MasterController* master = MasterController::Instance();
    auto* list = Host().Get<engine::RectTransform>();
    if (master && teamPrefab && rowPrefab) {
        const KnicketManager& figures = master->GetKnicketManager();
        // A copy, since GetTeams returns a reference and this loop is suspended between groups; a
        // change to the catalogue's team list meanwhile cannot upset the iteration.
        const std::vector<std::string> teamNames = figures.GetTeams();
        for (const std::string& name : teamNames) {
            const std::vector<Knicket> members = figures.GetKnicketsForTeam(name);
            if (members.empty()) continue;
            MyKnicketListTeam& group = teamPrefab(Host());
            engine::Ref<MyKnicketListTeam> groupRef(group);
            teams.push_back(groupRef);
            group.SetTeam(name);
            group.Host().transform.SetLocalScale({1, 1, 1});
            auto* groupRect = group.Host().Get<engine::RectTransform>();
            // y grows upwards, so a group that starts h below the top sits at -h; the first one
            // stands at -100.
            if (groupRect) groupRect->anchoredPosition = {0, -h};
            // Division rounded up, so a part-filled row still gets its height: 12 figures give (12
            // + 4) / 5 = 3 rows, and 10 give 14 / 5 = 2.
            const int rowCount = (static_cast<int>(members.size()) + ITEMS_PER_ROW - 1) / ITEMS_PER_ROW;
            if (groupRect)
                groupRect->sizeDelta.y =
                    static_cast<float>(rowCount * MyKnicketListTeam::ROW_HEIGHT + MyKnicketListTeam::TEAM_TOP_MARGIN +
                                       MyKnicketListTeam::TEAM_BOTTOM_MARGIN);
            int owned = 0;
            MyKnicketListRow* row = nullptr;
            for (size_t k = 0; k < members.size(); ++k) {
                // True at k = 0, so row is set before its first use below, and again at 5, 10 and
                // so on.
                if (k % ITEMS_PER_ROW == 0) {
                    row = &rowPrefab(group.Host());
                    group.AddRowToTeam(*row);
                }
                row->AddKnicketToRow(members[k], knicketView.Get(), buyKnicketView.Get());
                // Adds one per different figure owned, not per copy: three copies of one figure
                // raise the count by 1.
                owned += figures.GetUnlockCountForKnicket(members[k]) > 0;
            }
            // Spreads the building over frames. The group can be destroyed during the wait, hence
            // the test of groupRef before group is touched again; a lost group leaves h as it was,
            // and the next one takes its place.
            co_await engine::wait::NextFrame{};
            if (!groupRef) continue;
            h += group.GetTotalHeight() + GAP_BETWEEN_ROWS;
            if (list) list->sizeDelta.y = h;
            group.SetCount(owned, static_cast<int>(members.size()));
            group.TeamLoadComplete();
            ScrollDefaults();
        }
    }
    if (LoadingPopupPanel* popup = ListLoadingPopup()) popup->Hide(true);
    ScrollDefaults();
    // The distance the content can travel: its full height less the visible part. ScrollTo divides
    // by it.
    maxScrollY = h - (scrollRect ? scrollRect->ViewBounds().height : 0);
    fillingList = false;
    filled = true;
    // Has to come after the last ScrollDefaults, which turns dragging off.
    if (scrollRect) scrollRect->vertical = true;
}

void MyKnicketListManager::ScrollToRect(MyKnicketListTeam* group, MyKnicketListRow* row) {
    // Ends a glide still under way, so that two routines do not pull the list towards different
    // targets.
    scrolling_.Stop();
    scrolling_ =
        StartRoutine(ScrollTo(group ? engine::Ref<MyKnicketListTeam>(*group) : engine::Ref<MyKnicketListTeam>(),
                              row ? engine::Ref<MyKnicketListRow>(*row) : engine::Ref<MyKnicketListRow>()));
}

engine::Routine MyKnicketListManager::ScrollTo(engine::Ref<MyKnicketListTeam> group,
                                               engine::Ref<MyKnicketListRow> row) {
    if (!scrollRect || !group) co_return;
    scrollRect->vertical = false;
    if (scrollBar) scrollBar->interactable = false;
    while (fillingList) co_await engine::wait::NextFrame{};
    // Tested a second time because the group may have gone while the routine waited for the fill.
    if (!group) co_return;
    const auto* list = Host().Get<engine::RectTransform>();
    const auto* groupRect = group->Host().Get<engine::RectTransform>();
    const auto* rowRect = row ? row->Host().Get<engine::RectTransform>() : nullptr;
    const float offset = rowRect ? rowRect->anchoredPosition.y : NO_ROW_OFFSET;
    const float sum = (list ? list->anchorMin.y : 0) + (groupRect ? groupRect->anchoredPosition.y : 0) + offset;
    // Turns a distance from the top into a normalised position. With maxScrollY 2000, an
    // anchorMin.y of 0, a group at -500 and a row at -300, the sum is -800 and the target 1 - 0.4
    // = 0.6. Without a row the offset is +100, so the first group, at -100, gives 0 and the target
    // 1, the very top. A zero maxScrollY also gives 1 and avoids the division.
    const float target = maxScrollY != 0 ? 1 - std::abs(sum / maxScrollY) : 1;
    for (float at = scrollRect->VerticalNormalizedPosition(); std::abs(at - target) > LIST_SCROLL_DONE;
         at = scrollRect->VerticalNormalizedPosition()) {
        // Each frame covers a share of the gap that is left: at 60 frames a second, 6 / 60 = 0.1,
        // so a move from 1 to 0.6 goes first to 0.96, then to 0.924. The steps keep shrinking, so
        // the loop stops within LIST_SCROLL_DONE and the exact target is set after it.
        scrollRect->SetVerticalNormalizedPosition(at + (target - at) * engine::Time::Delta() * SCROLL_SPEED);
        co_await engine::wait::NextFrame{};
    }
    scrollRect->SetVerticalNormalizedPosition(target);
    scrollRect->StopMovement();
    scrollRect->vertical = true;
    if (scrollBar) scrollBar->interactable = true;
}

void MyKnicketListManager::ScrollToSelectedKnicket(const Knicket& knicket) {
    if (knicket.KnicketId.empty()) return;
    StartRoutine(ScrollToSelected(knicket));
}

// Takes the figure by value because the routine can outlive the caller's object while it waits for
// the fill.
engine::Routine MyKnicketListManager::ScrollToSelected(Knicket knicket) {
    while (fillingList) co_await engine::wait::EndOfFrame{};
    for (const auto& group : teams) {
        if (!group || group->team != knicket.Team) continue;
        for (const auto& row : group->rows)
            if (row && row->FindKnicket(knicket)) {
                ScrollToRect(group.Get(), row.Get());
                co_return;
            }
        // Only the first live group of the figure's team is searched; if no row there has the
        // figure, the list stays where it is.
        co_return;
    }
}

void MyKnicketListManager::ScrollToNextTeam() {
    for (const auto& group : teams)
        if (group && group->Host().transform.Position().y < 0) {
            ScrollToRect(group.Get(), nullptr);
            return;
        }
}

void MyKnicketListManager::ScrollToPreviousTeam() {
    for (const auto& group : teams)
        if (group && group->showing) {
            ScrollToRect(group.Get(), nullptr);
            return;
        }
}

void MyKnicketListManager::UpdateList() {
    for (const auto& group : teams)
        if (group) group->Refresh();
}

void MyKnicketListManager::OnDisable() {
    for (const auto& group : teams)
        if (group) {
            group->UnloadTeam();
            engine::Destroy(group->Host());
        }
    teams.clear();
}

}  // namespace knickets
