/*
 * Selects figures from the catalogue, cuts them into pages and draws one page at a time from
 * pooled groups and cells. UpdateCollection(true) selects, pages and draws, while a page turn
 * passes false and only draws; the quick views go straight to LoadCollectionWithFilter. All of
 * them meet in pages_ and pageIndex_, which DrawPage reads. collectionIsLoading_ marks a load or
 * draw in progress, and both scrolling and the loading of nearby pictures check it.
 */
#include "economy/book/my_collection_panel.hpp"

#include <algorithm>
#include <bit>
#include <cmath>

#include "economy/book/my_collection_knicket.hpp"
#include "economy/book/my_collection_team.hpp"
#include "economy/book/page_controls.hpp"
#include "economy/collection/knicket_details_panel.hpp"
#include "economy/collection/knicket_manager.hpp"
#include "economy/profile/player_controller.hpp"
#include "engine/anim/tween.hpp"
#include "engine/scene/object.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/layout_rebuilder.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/scrollbar.hpp"
#include "framework/core/qf_log.hpp"
#include "framework/core/type_name.hpp"
#include "framework/localization/localization.hpp"
#include "framework/localization/term_format.hpp"
#include "framework/panels/loading_popup_panel.hpp"
#include "framework/panels/panel_manager.hpp"
#include "framework/services/master_controller.hpp"
#include "hub/hud/hud_panel.hpp"

namespace knickets {

namespace {

constexpr const char* BOOK_DEFAULT = "default";
constexpr engine::Vec3 BOOK_PARKED_AT{-100, -100, 0};

KnicketManager* BookCatalogue() {
    MasterController* master = MasterController::Instance();
    return master ? &master->GetKnicketManager() : nullptr;
}

// For the log only: a filter left at its default prints as nothing.
std::string BookShown(const std::string& selection) {
    return selection == BOOK_DEFAULT ? "" : selection;
}

// A filter at its default lets every figure through; those that are set must all match.
bool BookPasses(const Knicket& k, const MyCollectionPanel::Filter& f) {
    if (f.team != BOOK_DEFAULT && f.team != k.Team) return false;
    if (f.rarity != BOOK_DEFAULT && f.rarity != k.Rarity) return false;
    if (f.series != BOOK_DEFAULT) {
        // std::stoi throws on text that does not start with a number or is out of range. Such a
        // series matches no figure, and the exception goes no further.
        try {
            if (std::stoi(f.series) != k.Season) return false;
        } catch (const std::exception&) {
            return false;
        }
    }
    return true;
}

// "New" and "Seen" divide the owned figures between them, so an undiscovered one is in neither.
// Any other name, the default included, passes everything.
bool BookPassesMisc(const Knicket& k, const std::string& misc, const KnicketManager& catalogue) {
    const bool owned = catalogue.GetUnlockCountForKnicket(k) > 0;
    if (misc == "Discovered") return owned;
    if (misc == "Undiscovered") return !owned;
    if (misc == "Favorites") return catalogue.IsKnicketFavourited(k);
    if (misc == "New") return owned && catalogue.IsKnicketNew(k);
    if (misc == "Seen") return owned && !catalogue.IsKnicketNew(k);
    return true;
}

template <class Keep>
std::vector<Knicket> BookSelect(Keep keep) {
    // Catalogue order is kept, and PageKnickets takes its team order from it. Without a catalogue
    // the result is empty, which still makes one blank page.
    std::vector<Knicket> kept;
    if (KnicketManager* catalogue = BookCatalogue())
        for (const Knicket& k : catalogue->GetKnickets())
            if (keep(k, *catalogue)) kept.push_back(k);
    return kept;
}

/// The curtain between places is left up for the book, which takes it down once it is built.
void BookHideCurtain() {
    PanelManager* manager = PanelManager::Instance();
    if (!manager) return;
    // The curtain is recognised by its type name as text, so renaming that class would leave it up
    // with no build error.
    for (const engine::Ref<Panel>& ref : manager->loadedPanels)
        if (Panel* panel = ref.Get(); panel && ShortTypeName(typeid(*panel)) == "SceneTransitionPanel")
            panel->Hide(true);
}

template <class T>
void BookJoinPool(std::vector<engine::Ref<T>>& pool, T& item) {
    // Compares addresses, so an object is pooled once at most. DrawPage offers the cells of every
    // pooled group again on each draw, and some of them may be in the pool already.
    if (std::none_of(pool.begin(), pool.end(), [&](const engine::Ref<T>& r) { return r.Get() == &item; }))
        pool.emplace_back(item);
}

}  // namespace

void MyCollectionPanel::Wake() {
    Panel::Wake();
    // The street's HUD, still up from the way in, takes itself and its meter away here.
    if (PanelManager* panels = PanelManager::Instance())
        if (HUDPanel* hud = panels->GetPanel<HUDPanel>()) hud->ShowButtons();
    UpdateName();
}

void MyCollectionPanel::Start() {
    StartRoutine(UpdateCollection(true));
}

void MyCollectionPanel::UpdateName() {
    if (!myKnicketsTitle) return;
    PlayerController* player = PlayerController::Instance();
    // With no player or an empty name the default title is used. If the format term is missing,
    // "{0}" shows the name by itself.
    const std::string name = player ? player->PlayerName() : "";
    if (name.empty())
        myKnicketsTitle->SetText(Localization::Get("Collection/Title/DefaultTitle").value_or(""));
    else
        myKnicketsTitle->SetText(
            FormatTerm(Localization::Get("Collection/Title/PlayersTitleFormat").value_or("{0}"), {name}));
}

engine::Routine MyCollectionPanel::UpdateCollection(bool reloadCollection) {
    PanelManager* manager = PanelManager::Instance();
    if (auto* loading = manager ? manager->GetPanel<LoadingPopupPanel>() : nullptr)
        loading->Show(Localization::Get("LoadingPopup/Message/Generic").value_or(""));
    // The load or draw below runs in one go without yielding, so the popup needs this wait to
    // reach the screen first.
    co_await engine::wait::EndOfFrame{};
    if (reloadCollection)
        LoadCollection();
    else
        DrawPage();
    co_await engine::wait::EndOfFrame{};
    if (manager && manager->GetPanel<LoadingPopupPanel>()) manager->HidePanel<LoadingPopupPanel>();
}

void MyCollectionPanel::OnApplied() {
    StartRoutine(UpdateCollection(true));
}

void MyCollectionPanel::LoadCollection() {
    // The panel's filter replaces any quick view, and with the flags down each quick view can be
    // chosen again.
    showingNew_ = showingFavs_ = isDefault_ = false;
    collectionIsLoading_ = true;
    QFLog::Log("Filtering with: " + BookShown(filter.team) + " " + BookShown(filter.rarity) + " " +
               BookShown(filter.series) + " " + BookShown(filter.misc));
    const Filter f = filter;
    LoadCollectionWithFilter(BookSelect([&f](const Knicket& k, const KnicketManager& catalogue) {
        return BookPasses(k, f) && BookPassesMisc(k, f.misc, catalogue);
    }));
}

void MyCollectionPanel::LoadCollectionWithFilter(const std::vector<Knicket>& filtered) {
    // Even an empty selection gives one page, so index 0 below is valid.
    pages_ = PageKnickets(filtered);
    int groups = 0;
    for (const CollectionPage& page : pages_) groups += static_cast<int>(page.Teams.size());
    QFLog::Log("Num Teams: " + std::to_string(groups) + " | Num Pages: " + std::to_string(pages_.size()));
    // The curtain between places stays up for the book until it is built.
    BookHideCurtain();
    KnicketManager* catalogue = BookCatalogue();
    if (totalCollectedCount && catalogue)
        totalCollectedCount->SetText(std::to_string(catalogue->GetKnicketUnlockCount()) + "/" +
                                     std::to_string(catalogue->GetKnicketCount()));
    collectionIsLoading_ = false;
    // Reset before DrawPage, as the old index may lie past the end of a shorter list.
    pageIndex_ = 0;
    QFLog::Log("Page Count: " + std::to_string(pages_.size()));
    // The number of pages is set before DrawPage selects one of them.
    if (pageControls) pageControls->SetNumPages(PageCount());
    if (catalogue) catalogue->SaveSeenKnickets();
    DrawPage();
}

void MyCollectionPanel::DrawPage() {
    collectionIsLoading_ = true;
    // Comes before any cell is bound, because the cells ask the book for these pictures as soon as
    // they load.
    KeepNearbyPictures();
    if (pageControls) pageControls->SelectPage(pageIndex_);
    if (scrollRect) {
        // 1 is the top of the view. Stopping the movement keeps a fling on the old page from
        // carrying on into the new one.
        scrollRect->SetVerticalNormalizedPosition(1);
        scrollRect->StopMovement();
    }
    if (content) content->anchoredPosition.y = 0;

    // The groups of the old page go back to the pool before anything is drawn, and the cells of
    // every pooled group follow, so the new page can reuse them.
    for (auto& team : teams_)
        if (team) BookJoinPool(pooledTeams_, *team);
    teams_.clear();
    for (auto& team : pooledTeams_)
        if (team)
            for (auto& cell : team->Knickets)
                if (cell) BookJoinPool(pooledKnickets_, *cell);
    QFLog::Log("Inital pooled knickets: " + std::to_string(pooledKnickets_.size()));

    int drawn = 0;
    if (pageIndex_ < PageCount() && content) {
        for (const CollectionTeam& group : pages_[pageIndex_].Teams) {
            MyCollectionTeam* team = nullptr;
            // A pooled reference may have gone null; such entries are dropped until a live group
            // turns up or the pool is empty. Only then is a new group made.
            while (!pooledTeams_.empty() && !team) {
                team = pooledTeams_.back().Get();
                pooledTeams_.pop_back();
            }
            if (!team && teamContainer) team = &teamContainer(content->Host());
            if (!team) break;
            team->Host().SetParent(&content->Host(), false);
            // A reused group may sit anywhere among its siblings; moving each to the end in turn
            // makes their order match the page.
            team->Host().SetAsLastSibling();
            teams_.emplace_back(*team);
            team->SetTeam(group.Name);
            team->Host().SetActive(true);
            for (const Knicket& k : group.Knickets) team->AddKnicket(k, pooledKnickets_);
            team->UpdateUnlockCount();
            drawn += static_cast<int>(group.Knickets.size());
        }
    }
    // Spares wait off screen for the next page.
    for (auto& cell : pooledKnickets_)
        if (cell && parkingParent) {
            cell->Host().SetParent(parkingParent.Get(), false);
            cell->Host().transform.SetPosition(BOOK_PARKED_AT);
        }
    for (auto& team : pooledTeams_)
        if (team && parkingParent) {
            team->Host().SetParent(parkingParent.Get(), false);
            team->Host().transform.SetPosition(BOOK_PARKED_AT);
        }
    QFLog::Log("Knickets drawn: " + std::to_string(drawn));
    QFLog::Log("Knickets leftover : " + std::to_string(pooledKnickets_.size()));
    collectionIsLoading_ = false;
    // Laid out at once, because a scroll waiting for this draw reads the content's height and the
    // groups' positions right after it.
    if (content) engine::LayoutRebuilder::ForceRebuild(*content);
}

/// The shown page first, then the next (where a child mostly goes), then the previous.
void MyCollectionPanel::KeepNearbyPictures() {
    const KnicketManager* catalogue = BookCatalogue();
    std::vector<std::string> paths;
    // Neighbours outside the book are skipped: on the first of three pages this visits 0 and then
    // 1.
    for (const int page : {pageIndex_, pageIndex_ + 1, pageIndex_ - 1}) {
        if (page < 0 || page >= PageCount() || !catalogue) continue;
        // The choice of path has to match the one in MyCollectionKnicket::LoadPicture, or a cell
        // would ask for a picture that is not on this list.
        for (const CollectionTeam& group : pages_[page].Teams)
            for (const Knicket& k : group.Knickets)
                paths.push_back(catalogue->GetUnlockCountForKnicket(k) > 0
                                    ? k.DiscoveredImagePath(Knicket::ImageSize::Small)
                                    : k.UndiscoveredImagePath());
    }
    pictures_.Keep(std::move(paths), PictureSidePixels());
}

int MyCollectionPanel::PictureSidePixels() const {
    const engine::Canvas* canvas = Host().GetInParent<engine::Canvas>();
    // 0 stands for an unknown size, when there is no canvas or no cell side to work from.
    if (!canvas || cellPictureSide <= 0) return 0;
    // A power of two, as the pictures are made: halving one stops at the first size not below the drawn one.
    const float pixels = std::ceil(cellPictureSide * canvas->ScaleFactor());
    // The floor of 1 keeps a zero or negative scale out of the unsigned cast.
    return static_cast<int>(std::bit_ceil(static_cast<unsigned>(std::max(pixels, 1.f))));
}

engine::SpriteRef MyCollectionPanel::ReadyPicture(const std::string& path) const {
    return pictures_.Ready(path);
}

void MyCollectionPanel::LateUpdate() {
    // After the cells' own loads this frame: what is left of the slice goes to the pages beside.
    if (!collectionIsLoading_) pictures_.LoadSome();
}

// Quick views.

void MyCollectionPanel::ShowFavs() {
    // Choosing the view that is already up does nothing, so the page and the scroll position stay.
    if (showingFavs_) return;
    isDefault_ = showingNew_ = false;
    showingFavs_ = true;
    LoadCollectionWithFilter(
        BookSelect([](const Knicket& k, const KnicketManager& catalogue) { return catalogue.IsKnicketFavourited(k); }));
}

void MyCollectionPanel::ShowNew() {
    // Drawing a cell marks its figure as seen, so selecting again would shrink this list.
    // Returning early leaves it as it was.
    if (showingNew_) return;
    LoadCollectionWithFilter(BookSelect([](const Knicket& k, const KnicketManager& catalogue) {
        return catalogue.IsKnicketNew(k) && catalogue.GetUnlockCountForKnicket(k) > 0;
    }));
    showingNew_ = true;
    showingFavs_ = isDefault_ = false;
}

void MyCollectionPanel::Clear() {
    // Shows the whole catalogue but leaves the filter member alone, so the next LoadCollection
    // still applies it.
    if (isDefault_) return;
    LoadCollectionWithFilter(BookSelect([](const Knicket&, const KnicketManager&) { return true; }));
    isDefault_ = true;
    showingNew_ = showingFavs_ = false;
}

// Pages and scrolling.

void MyCollectionPanel::TurnTo(int page) {
    // With 3 pages, 5 becomes 2 and -1 becomes 0. The inner max keeps the upper bound from
    // dropping to -1 when there are no pages yet, as std::clamp needs its bounds in order.
    const int clamped = std::clamp(page, 0, std::max(0, PageCount() - 1));
    // At either end the arrow lands on the same page, and no popup or redraw follows.
    if (clamped == pageIndex_) return;
    pageIndex_ = clamped;
    StartRoutine(UpdateCollection(false));
}

void MyCollectionPanel::NextPage() {
    TurnTo(pageIndex_ + 1);
}

void MyCollectionPanel::PreviousPage() {
    TurnTo(pageIndex_ - 1);
}

void MyCollectionPanel::UpdateList() {
    // Works on the groups already drawn; figures are not selected again, so one that no longer
    // fits the filter keeps its place until the next load.
    for (auto& team : teams_)
        if (team) team->Refresh();
}

void MyCollectionPanel::ScrollToRect(float y) {
    // One scroll at a time: a second request replaces the first instead of pulling against it.
    scrolling_.Stop();
    scrolling_ = StartRoutine(ScrollRoutine(y));
}

namespace {
// Made outside the routine: a lambda made inside a coroutine frame has no linkage and trips the batched build.
engine::Tween& ScrollViewTo(engine::ScrollRect& scrollRect, float goal) {
    // The lambdas hold a Ref and test it on each call, since the view may be gone before the tween
    // ends.
    engine::Ref<engine::ScrollRect> view = scrollRect;
    return engine::Tween::To(
        scrollRect, [view] { return view ? view->VerticalNormalizedPosition() : 0.f; },
        [view](float v) {
            if (view) view->SetVerticalNormalizedPosition(v);
        },
        goal, MyCollectionPanel::SCROLL_SECONDS);
}
}  // namespace

engine::Routine MyCollectionPanel::ScrollRoutine(float y) {
    if (!scrollRect || !content) co_return;
    const float viewport = scrollRect->ViewBounds().height;
    if (scrollBar) scrollBar->interactable = false;
    while (collectionIsLoading_) co_await engine::wait::NextFrame{};
    const float scrollHeight = content->Size().y - viewport;
    // Content no taller than the viewport has nowhere to go, and a height of 0 would be a divisor
    // below.
    if (scrollHeight > 0) {
        // Turns a distance down the content into a position where 1 is the top. With content 2000
        // high and a viewport of 800, y = -300 gives 1 - 300 / 1200 = 0.75; anything beyond -1200
        // is held at 0, the bottom.
        const float goal = std::clamp(1 - std::abs(y / scrollHeight), 0.f, 1.f);
        co_await ScrollViewTo(*scrollRect, goal);
    }
    // Tested again, as the view may have gone while the routine waited.
    if (scrollRect) scrollRect->StopMovement();
    if (scrollBar) scrollBar->interactable = true;
}

void MyCollectionPanel::ScrollToTeam(int direction) {
    if (teams_.empty() || !scrollRect) return;
    const float scrolled = content ? content->anchoredPosition.y : 0;
    const int count = static_cast<int>(teams_.size());
    // Forward takes the first group from the top that starts below the viewport's top; backward
    // takes the first from the bottom that starts above it.
    for (int i = direction > 0 ? 0 : count - 1; i >= 0 && i < count; i += direction) {
        if (!teams_[i]) continue;
        // The group's top relative to the viewport's top: 0 at the top, negative below it.
        const float top = teams_[i]->GetYPosition() + scrolled;
        // With groups at 0, -400 and -900 and the content scrolled by 400, the tops are 400, 0 and
        // -500. Forward picks the third and backward the first. The margin of 5 passes over the
        // group already lined up.
        if (top * static_cast<float>(direction) < -5) {
            // Takes the position without the scrolled part, because ScrollRoutine measures from
            // the top of the content.
            ScrollToRect(teams_[i]->GetYPosition());
            return;
        }
    }
}

void MyCollectionPanel::ScrollToNextTeam() {
    ScrollToTeam(+1);
}

void MyCollectionPanel::ScrollToPreviousTeam() {
    ScrollToTeam(-1);
}

void MyCollectionPanel::StopScrolling() {
    if (scrollRect) scrollRect->StopMovement();
}

void MyCollectionPanel::ScrollToKnicket(const Knicket& knicket) {
    StartRoutine(ScrollToKnicketIE(knicket));
}

// The figure is taken by value: the routine may wait for frames, and by then the caller's own may
// be gone.
engine::Routine MyCollectionPanel::ScrollToKnicketIE(Knicket knicket) {
    while (collectionIsLoading_) co_await engine::wait::EndOfFrame{};
    for (auto& team : teams_)
        if (team && team->GetTeamName() == knicket.Team) {
            // Only the drawn page is searched, so a figure on another page causes no scroll. A
            // team has one group in the whole book, which is why the search ends at the first
            // match.
            if (MyCollectionKnicket* cell = team->FindKnicket(knicket))
                ScrollToRect(team->GetYPosition() + cell->GetYPosition());
            co_return;
        }
}

engine::SpriteRef MyCollectionPanel::GetKnicketRarityBadgeImage(const std::string& rarity) const {
    // The badges are matched to RARITIES by index, so the two must stay in the same order. An
    // unknown rarity gives null, and the cell hides its badge.
    for (size_t i = 0; i < KnicketDetailsPanel::RARITIES.size(); ++i)
        if (rarity == KnicketDetailsPanel::RARITIES[i]) return rarityBadges[i];
    QFLog::Log("rarity unknown");
    return nullptr;
}

KnicketDetailsPanel* MyCollectionPanel::DetailsPanel() const {
    PanelManager* manager = PanelManager::Instance();
    return manager ? manager->GetPanel<KnicketDetailsPanel>() : nullptr;
}

// Leaving.

void MyCollectionPanel::UnloadList() {
    for (auto& team : teams_)
        if (team) {
            // Unloaded while the group still exists, and destroyed after that.
            team->UnloadTeam();
            engine::Destroy(team->Host());
        }
    teams_.clear();
}

void MyCollectionPanel::Close() {
    UnloadList();
    // Follows UnloadList because the cells hold sprites of their own; the empty list then names no
    // picture to keep.
    pictures_.Keep({});
    Hide(true);
}

void MyCollectionPanel::LoadMap() {
    // The book lets go of its groups and pictures before the change of place is asked for.
    Close();
    if (MasterController* master = MasterController::Instance()) master->ReturnToHub();
}

void MyCollectionPanel::LoadCafe() {
    Close();
    if (MasterController* master = MasterController::Instance()) master->LoadCafe(Scenes::Cafe);
}

void MyCollectionPanel::BacktoScene() {
    MasterController* master = MasterController::Instance();
    // While the book still arrives a load would be dropped, leaving a closed book and nothing to tap.
    if (master && master->IsTransitioning()) return;
    Close();
    // Close has run even when there is no controller; only the load depends on one.
    if (master) master->LoadScene(master->LastPlayedScene());
}

}  // namespace knickets
