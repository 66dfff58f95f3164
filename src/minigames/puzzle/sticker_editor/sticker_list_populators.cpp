/*
 * Builds the rows and buttons of the side list from the catalogue and the sticker packs.
 * StationeryShopGenericStickerListManager stops one populator, starts the other and remembers the
 * last team or pack asked for, while the two button populators fill their own hosts and pass
 * clicks to StationeryShopController after a delay. Rarity lists run as a coroutine of their own;
 * the other fills go through FillOverFrames, whose callbacks outlive the call that started them
 * and so share ownership of their data and check a Ref to their component.
 */
#include "minigames/puzzle/sticker_editor/sticker_list_populators.hpp"

#include <algorithm>
#include <cmath>
#include <memory>

#include <fmt/format.h>

#include "economy/collection/knicket_manager.hpp"
#include "engine/core/log.hpp"
#include "engine/input/input.hpp"
#include "engine/render/sprites.hpp"
#include "engine/scene/object.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/grid_layout_group.hpp"
#include "engine/ui/ui_image.hpp"
#include "framework/localization/localization.hpp"
#include "framework/localization/term_format.hpp"
#include "framework/purchases/qf_iap_manager.hpp"
#include "framework/services/master_controller.hpp"
#include "minigames/puzzle/sticker_editor/generic_list_button.hpp"
#include "minigames/puzzle/sticker_editor/list_fill.hpp"
#include "minigames/puzzle/sticker_editor/stationery_shop_controller.hpp"
#include "minigames/puzzle/sticker_editor/sticker_list_items.hpp"

namespace knickets::stationery_shop {

using namespace engine;

namespace {

KnicketManager* Catalogue() {
    MasterController* master = MasterController::Instance();
    return master ? &master->GetKnicketManager() : nullptr;
}

bool Owned(const Knicket& figure) {
    const KnicketManager* catalogue = Catalogue();
    return catalogue && catalogue->GetUnlockCountForKnicket(figure) > 0;
}

void ClearChildren(Object& list) {
    // Goes from the last child down, so the indices still to be visited stay right even if a
    // destroyed child leaves the list at once.
    for (int i = list.ChildCount() - 1; i >= 0; --i) Destroy(list.Child(i));
}

void SetCellSize(Object* list, Vec2 size) {
    if (auto* grid = list ? list->Get<GridLayoutGroup>() : nullptr) grid->cellSize = size;
}

void SetTitle(const Ref<Text>& text, const std::string& words) {
    if (Text* t = text.Get()) t->SetText(words);
}

std::string TeamName(const std::string& team) {
    return Localization::Get("Team/" + team).value_or(team);
}

/// The gem prices on the locks, and the counts of the owned.
const std::vector<std::string> DIGITS{"0123456789/"};

/// The first text below a button: its label.
Text* LabelOf(Object& button) {
    return button.GetInChildren<Text>(true);
}
}  // namespace

std::vector<Knicket> InListOrder(std::vector<Knicket> figures) {
    // Two stable steps: the sort puts the ids in order, then the partition brings the owned ones
    // forward without disturbing that order. Ids 5, 2, 9 with only 9 owned become 2, 5, 9 and then
    // 9, 2, 5. An unstable partition could mix up the ids inside each group.
    std::stable_sort(figures.begin(), figures.end(),
                     [](const Knicket& a, const Knicket& b) { return a.KnicketId < b.KnicketId; });
    std::stable_partition(figures.begin(), figures.end(), [](const Knicket& k) { return Owned(k); });
    return figures;
}

std::string OwnedOfTotal(const std::vector<Knicket>& figures) {
    const auto owned = std::count_if(figures.begin(), figures.end(), [](const Knicket& k) { return Owned(k); });
    return fmt::format("{}/{}", owned, figures.size());
}

void StationeryShopKnicketManager::ClearList() {
    if (list) ClearChildren(*list);
}

void StationeryShopKnicketManager::AddItem(const Knicket& figure) {
    if (!list || !knicketItemPrefab.build) return;
    Object& item = Instantiate(knicketItemPrefab.build, list.Get(), "KnicketListItem");
    item.transform.SetLocalScale(Vec3{1});
    if (auto* listItem = item.Get<KnicketListItem>()) listItem->SetKnicketItem(figure);
}

void StationeryShopKnicketManager::FillListForTeam(const std::string& team) {
    SetCellSize(list.Get(), knicketItemPrefab.size);
    // The old fill has to end before the list is emptied, or its next step would put figures of
    // the last choice among the new ones.
    fill_.Stop();
    ClearList();
    const KnicketManager* catalogue = Catalogue();
    const std::vector<Knicket> figures = catalogue ? catalogue->GetKnicketsForTeam(team) : std::vector<Knicket>{};
    // Title and count come from the whole set before the rows are made, so they are right while
    // rows are still arriving.
    SetTitle(listTitle, TeamName(team));
    SetTitle(listSize, OwnedOfTotal(figures));
    FillFigures(figures);
}

void StationeryShopKnicketManager::FillListForRarity(const std::string& rarity) {
    const Vec2 screen = Input::ScreenSize();
    const float aspect = screen.y > 0 ? screen.x / screen.y : 1;
    // Takes whichever of 1.6 and 4:3 the screen's aspect is nearer to. 1920 by 1080 is 1.78, which
    // is 0.18 from 1.6 and 0.44 from 4:3, so the cell is 280; 1024 by 768 is 1.33 and gets 245. A
    // screen height of zero counts as aspect 1, which also gives 245.
    const float cell = std::abs(aspect - 1.6f) < std::abs(aspect - 4.f / 3.f) ? WIDE_CELL : NARROW_CELL;
    SetCellSize(list.Get(), {cell, cell});
    fill_.Stop();
    fill_ = StartRoutine(RarityFill(rarity));
}

void StationeryShopKnicketManager::FillListForSeason(int season) {
    fill_.Stop();
    ClearList();
    const KnicketManager* catalogue = Catalogue();
    const std::vector<Knicket> figures = catalogue ? catalogue->GetKnicketsForSeason(season) : std::vector<Knicket>{};
    SetTitle(listTitle,
             FormatTerm(Localization::Get("StationeryShop/Season").value_or("{0}"), {std::to_string(season)}));
    SetTitle(listSize, OwnedOfTotal(figures));
    FillFigures(figures);
}

void StationeryShopKnicketManager::WarmTexts(LetterWarmUp& warmUp) {
    const KnicketManager* catalogue = Catalogue();
    if (!catalogue || !list) return;
    std::vector<std::string> names;
    for (const Knicket& figure : catalogue->GetKnickets()) names.push_back(figure.Name);
    warmUp.AddEntry(*list, knicketItemPrefab.build, {{"Name", names}, {"Price", DIGITS}});
    std::vector<std::string> titles;
    for (const std::string& team : catalogue->GetTeams()) titles.push_back(TeamName(team));
    if (Text* title = listTitle.Get()) warmUp.AddText(*title, titles);
    if (Text* size = listSize.Get()) warmUp.AddText(*size, DIGITS);
}

// Shared by the team and season lists. Callers must have stopped the old fill and cleared the
// list, since this only adds rows.
void StationeryShopKnicketManager::FillFigures(std::vector<Knicket> figures) {
    auto ordered = std::make_shared<std::vector<Knicket>>(InListOrder(std::move(figures)));
    const Ref<StationeryShopKnicketManager> self = this;
    // Set before the start, so that a fill finishing at once can clear it. Only the finishing
    // callback and StopFilling reset it, so a fill cut off from outside leaves it true for the
    // list manager's OnDisable to find.
    unfinished_ = true;
    fill_ = StartRoutine(FillOverFrames(
        ordered->size(),
        [self, ordered](size_t i) {
            if (self) self->AddItem((*ordered)[i]);
        },
        [self] {
            if (self) self->unfinished_ = false;
        },
        frameBudgetSeconds));
}

// Takes the name by value, because a coroutine can still be running when its caller's string has
// gone. Unlike FillFigures it adds one figure a frame whatever the time left, so 40 figures take
// about 40 frames.
Routine StationeryShopKnicketManager::RarityFill(std::string rarity) {
    ClearList();
    const KnicketManager* catalogue = Catalogue();
    if (!catalogue) co_return;
    std::vector<Knicket> figures;
    if (rarity == "Limited Edition")
        figures = catalogue->GetLimitedEditionKnickets(false);
    else if (rarity == "Rare")
        figures = catalogue->GetRareKnickets(false);
    else if (rarity == "Glimmie Exclusive")
        figures = catalogue->GetGlimmieExclusiveKnickets(false);
    else if (rarity == "Special Edition")
        figures = catalogue->GetSpecialEditionKnickets(false);
    else if (rarity == "Ultra Rare")
        figures = catalogue->GetUltraRareKnickets(false);
    else
        figures = catalogue->GetCommonKnickets(false);
    for (const Knicket& figure : InListOrder(figures)) {
        AddItem(figure);
        co_await wait::NextFrame{};
    }
}

// Loads the pack, then adds its stickers grouped by category. If the pack can't be loaded, the
// list stays empty and the title and current collection are left as they were.
void StationeryShopEmojiPopulator::FillList(const std::string& type) {
    std::string lower = type;
    // Only the comparison uses the lowered copy; Load gets the type as it was given. Taking each
    // letter as unsigned char matters, as std::tolower is undefined for negative values other than
    // EOF.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    const bool textPack = lower == StickerCollection::TEXT_PACK;
    const ListTemplate& prefab = textPack ? textEmoteStickerItem : genericStickerItem;
    SetCellSize(list.Get(), prefab.size);
    fill_.Stop();
    if (list) ClearChildren(*list);
    std::optional<StickerCollection> pack = StickerCollection::Load(type);
    if (!pack || !list || !prefab.build) return;
    SetTitle(listTitle, pack->id);
    // A pack with an empty iapId needs no purchase. This is worked out before the pack is moved
    // from below; in a pack not bought, stickers marked alwaysUnlocked are still passed on as
    // unlocked.
    const bool purchased = pack->iapId.empty() || QFIAPManager::HasPurchasedItem(pack->iapId);
    auto shown = std::make_shared<StickerCollection>(std::move(*pack));
    // Stable, so stickers of one category keep the pack's own order.
    std::stable_sort(shown->stickers.begin(), shown->stickers.end(),
                     [](const StickerDef& a, const StickerDef& b) { return a.category < b.category; });
    currentEmoteCollection_ = *shown;
    const Ref<StationeryShopEmojiPopulator> self = this;
    unfinished_ = true;
    fill_ = StartRoutine(FillOverFrames(
        shown->stickers.size(),
        [self, shown, purchased, textPack](size_t i) {
            if (!self || !self->list) return;
            // Chosen again from the component at each step: a captured reference to its template
            // would dangle if the component went away between frames.
            const ListTemplate& item = textPack ? self->textEmoteStickerItem : self->genericStickerItem;
            const StickerDef& sticker = shown->stickers[i];
            Object& made = Instantiate(item.build, self->list.Get(), "EmoteListItem");
            if (auto* emote = made.Get<EmoteListItem>())
                emote->SetEmoteItem(*shown, sticker, purchased || sticker.alwaysUnlocked, !textPack);
        },
        [self] {
            if (self) self->unfinished_ = false;
        }));
}

void StationeryShopGenericStickerListManager::FillListForTeam(const std::string& team) {
    // Asking for the same team again keeps the list as it is, even halfway through a fill;
    // OnDisable clears the remembered type when a cut-off fill has to start over.
    if (team == currentListType_) return;
    currentListType_ = team;
    // Besides ending the routine, StopFilling clears the unfinished mark, so an emote fill given
    // up for a team isn't later taken for one cut off by hiding.
    if (emojiPopulator) emojiPopulator->StopFilling();
    if (knicketPopulator) knicketPopulator->FillListForTeam(team);
    if (listItemCount) listItemCount->SetActive(true);
}

void StationeryShopGenericStickerListManager::FillListForEmotes(const std::string& type) {
    if (type == currentListType_) return;
    currentListType_ = type;
    if (knicketPopulator) knicketPopulator->StopFilling();
    // The emote populator writes no count, so the count is hidden here rather than left showing
    // the last figures' numbers.
    if (listItemCount) listItemCount->SetActive(false);
    if (emojiPopulator) emojiPopulator->FillList(type);
}

void StationeryShopGenericStickerListManager::FillListForRarity(const std::string& rarity) {
    if (emojiPopulator) emojiPopulator->StopFilling();
    if (knicketPopulator) knicketPopulator->FillListForRarity(rarity);
    if (listItemCount) listItemCount->SetActive(true);
}

void StationeryShopGenericStickerListManager::FillListForSeason(int season) {
    if (emojiPopulator) emojiPopulator->StopFilling();
    if (knicketPopulator) knicketPopulator->FillListForSeason(season);
    if (listItemCount) listItemCount->SetActive(true);
}

void StationeryShopGenericStickerListManager::OnDisable() {
    // Going inactive may already have ended the fills' routines, so ask what they left, not whether they run.
    const bool figures = knicketPopulator && knicketPopulator->Unfinished();
    const bool emotes = emojiPopulator && emojiPopulator->Unfinished();
    if (!figures && !emotes) return;
    if (knicketPopulator) knicketPopulator->StopFilling();
    if (emojiPopulator) emojiPopulator->StopFilling();
    // Without this, the next request for the same team or pack would match and return early,
    // leaving the list half made.
    currentListType_.clear();
}

void StationeryShopTeamPopulator::OnEnable() {
    if (!filled_) FillList();
}

void StationeryShopTeamPopulator::FillList() {
    // Removes any buttons left from a fill that was cut off, so starting again doesn't double
    // them.
    ClearChildren(Host());
    const KnicketManager* catalogue = Catalogue();
    if (!catalogue || !teamButtonPrefab) {
        filled_ = true;
        return;
    }
    // Filled once a visit; a fill cut off by hiding the list starts again the next time it shows.
    auto teams = std::make_shared<std::vector<std::string>>(catalogue->GetTeams());
    const Ref<StationeryShopTeamPopulator> self = this;
    fill_ = StartRoutine(FillOverFrames(
        teams->size(),
        [self, teams](size_t i) {
            if (self) self->AddTeamButton((*teams)[i]);
        },
        [self] {
            if (self) self->filled_ = true;
        }));
}

void StationeryShopTeamPopulator::WarmTexts(LetterWarmUp& warmUp) {
    const KnicketManager* catalogue = Catalogue();
    if (!catalogue) return;
    std::vector<std::string> names;
    for (const std::string& team : catalogue->GetTeams()) names.push_back(TeamName(team));
    warmUp.AddEntry(Host(), teamButtonPrefab, {{"Label", names}, {"UI_Col_Child_CountText", DIGITS}});
}

void StationeryShopTeamPopulator::AddTeamButton(const std::string& team) {
    const KnicketManager* catalogue = Catalogue();
    if (!catalogue) return;
    Object& button = Instantiate(teamButtonPrefab, &Host(), team);
    button.name = team;
    button.transform.SetLocalScale(Vec3{1});
    if (Text* label = LabelOf(button)) label->SetText(TeamName(team));
    if (Object* count = button.Find(COUNT_TEXT))
        if (auto* text = count->Get<Text>()) text->SetText(OwnedOfTotal(catalogue->GetKnicketsForTeam(team)));
    // The handler outlives this call, so it keeps its own copy of the team and a Ref that it
    // checks on each click.
    if (auto* delegate = button.Get<DelegateListButton>())
        delegate->onClickEvent.push_back([self = Ref<StationeryShopTeamPopulator>(this), team] {
            if (self) self->OnTeamClick(team);
        });
}

void StationeryShopTeamPopulator::OnTeamClick(const std::string& team) {
    Invoke(delayTime, [controller = gameController, team] {
        if (StationeryShopController* editor = controller.Get()) editor->ShowKnicketsForTeam(team);
    });
}

void StationeryShopEmotePopulator::OnEnable() {
    if (!filled_) FillList();
}

void StationeryShopEmotePopulator::FillList() {
    ClearChildren(Host());
    if (!emoteTypeButtonPrefab) {
        filled_ = true;
        return;
    }
    auto packs = std::make_shared<std::vector<StickerCollection>>(StickerCollection::LoadAll());
    std::stable_sort(packs->begin(), packs->end(), [](const StickerCollection& a, const StickerCollection& b) {
        return a.orderInList < b.orderInList;
    });
    const Ref<StationeryShopEmotePopulator> self = this;
    fill_ = StartRoutine(FillOverFrames(
        packs->size(),
        [self, packs](size_t i) {
            if (self) self->AddPackButton((*packs)[i]);
        },
        [self] {
            if (self) self->filled_ = true;
        }));
}

void StationeryShopEmotePopulator::WarmTexts(LetterWarmUp& warmUp) {
    std::vector<std::string> ids;
    for (const StickerCollection& pack : StickerCollection::LoadAll()) ids.push_back(pack.id);
    warmUp.AddEntry(Host(), emoteTypeButtonPrefab, {{"Label", ids}});
}

// The label and object name use the pack's id, while a click passes on assetName, which is what
// ShowEmotesForType is given.
void StationeryShopEmotePopulator::AddPackButton(const StickerCollection& pack) {
    Object& button = Instantiate(emoteTypeButtonPrefab, &Host(), pack.id);
    button.name = pack.id;
    if (Text* label = LabelOf(button)) label->SetText(pack.id);
    // The icon is switched on only once its sprite has been set; a pack without an icon path
    // leaves the object as the template has it.
    if (Object* icon = button.Find(PACK_ICON); icon && !pack.packIcon.empty())
        if (auto* image = icon->Get<UiImage>()) {
            image->SetSprite(Sprites::Find(pack.packIcon));
            icon->SetActive(true);
        }
    if (auto* delegate = button.Get<DelegateListButton>())
        delegate->onClickEvent.push_back([self = Ref<StationeryShopEmotePopulator>(this), name = pack.assetName] {
            if (self) self->OnEmoteClick(name);
        });
}

void StationeryShopEmotePopulator::OnEmoteClick(const std::string& emoteType) {
    Invoke(delayTime, [controller = gameController, emoteType] {
        if (StationeryShopController* editor = controller.Get()) editor->ShowEmotesForType(emoteType);
    });
}

// Only logs and changes nothing: one line as each pack is started, and an error for each sticker
// path that finds no sprite.
void StationeryShopEmotePopulator::CheckKnicketNames() {
    for (const StickerCollection& pack : StickerCollection::LoadAll()) {
        Log::Info("Checking " + pack.id + " >>>");
        for (const StickerDef& sticker : pack.stickers)
            if (!Sprites::Find(sticker.GetPath(pack))) Log::Error(sticker.GetPath(pack) + " not found");
    }
    Log::Info("<<< Checking complete >>>");
}

}  // namespace knickets::stationery_shop
