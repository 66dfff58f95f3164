#include "minigames/puzzle/sticker_editor/sticker_list_populators.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>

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
#include "framework/purchases/qf_iap_manager.hpp"
#include "framework/services/master_controller.hpp"
#include "minigames/puzzle/sticker_editor/generic_list_button.hpp"
#include "minigames/puzzle/sticker_editor/stationery_shop_controller.hpp"
#include "minigames/puzzle/sticker_editor/sticker_list_items.hpp"

namespace knickets::stationery_shop {

using namespace engine;

namespace {
using FillClock = std::chrono::steady_clock;

KnicketManager* Catalogue() {
    MasterController* master = MasterController::Instance();
    return master ? &master->GetKnicketManager() : nullptr;
}

bool Owned(const Knicket& figure) {
    const KnicketManager* catalogue = Catalogue();
    return catalogue && catalogue->GetUnlockCountForKnicket(figure) > 0;
}

void ClearChildren(Object& list) {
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

/// The first text below a button: its label.
Text* LabelOf(Object& button) {
    return button.GetInChildren<Text>(true);
}
}  // namespace

std::vector<Knicket> InListOrder(std::vector<Knicket> figures) {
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
    fill_.Stop();
    fill_ = StartRoutine(TeamFill(team));
}

void StationeryShopKnicketManager::FillListForRarity(const std::string& rarity) {
    const Vec2 screen = Input::ScreenSize();
    const float aspect = screen.y > 0 ? screen.x / screen.y : 1;
    const float cell = std::abs(aspect - 1.6f) < std::abs(aspect - 4.f / 3.f) ? WIDE_CELL : NARROW_CELL;
    SetCellSize(list.Get(), {cell, cell});
    fill_.Stop();
    fill_ = StartRoutine(RarityFill(rarity));
}

void StationeryShopKnicketManager::FillListForSeason(int season) {
    fill_.Stop();
    fill_ = StartRoutine(SeasonFill(season));
}

Routine StationeryShopKnicketManager::TeamFill(std::string team) {
    ClearList();
    const KnicketManager* catalogue = Catalogue();
    const std::vector<Knicket> figures = catalogue ? catalogue->GetKnicketsForTeam(team) : std::vector<Knicket>{};
    SetTitle(listTitle, TeamName(team));
    SetTitle(listSize, OwnedOfTotal(figures));
    auto since = FillClock::now();
    for (const Knicket& figure : InListOrder(figures)) {
        AddItem(figure);
        if (std::chrono::duration<double>(FillClock::now() - since).count() >= FRAME_BUDGET_SECONDS) {
            co_await wait::NextFrame{};
            since = FillClock::now();
        }
    }
}

Routine StationeryShopKnicketManager::SeasonFill(int season) {
    ClearList();
    const KnicketManager* catalogue = Catalogue();
    const std::vector<Knicket> figures = catalogue ? catalogue->GetKnicketsForSeason(season) : std::vector<Knicket>{};
    SetTitle(listTitle, fmt::format("Season {}", season));
    SetTitle(listSize, OwnedOfTotal(figures));
    auto since = FillClock::now();
    for (const Knicket& figure : InListOrder(figures)) {
        AddItem(figure);
        if (std::chrono::duration<double>(FillClock::now() - since).count() >= FRAME_BUDGET_SECONDS) {
            co_await wait::NextFrame{};
            since = FillClock::now();
        }
    }
}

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

void StationeryShopEmojiPopulator::FillList(const std::string& type) {
    std::string lower = type;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    const bool textPack = lower == StickerCollection::TEXT_PACK;
    const ListTemplate& prefab = textPack ? textEmoteStickerItem : genericStickerItem;
    SetCellSize(list.Get(), prefab.size);
    if (list) ClearChildren(*list);
    std::optional<StickerCollection> pack = StickerCollection::Load(type);
    if (!pack || !list || !prefab.build) return;
    SetTitle(listTitle, pack->id);
    const bool purchased = pack->iapId.empty() || QFIAPManager::HasPurchasedItem(pack->iapId);
    std::vector<StickerDef> stickers = pack->stickers;
    std::stable_sort(stickers.begin(), stickers.end(),
                     [](const StickerDef& a, const StickerDef& b) { return a.category < b.category; });
    for (const StickerDef& sticker : stickers) {
        Object& item = Instantiate(prefab.build, list.Get(), "EmoteListItem");
        if (auto* emote = item.Get<EmoteListItem>())
            emote->SetEmoteItem(*pack, sticker, purchased || sticker.alwaysUnlocked, !textPack);
    }
    currentEmoteCollection_ = std::move(*pack);
}

void StationeryShopGenericStickerListManager::FillListForTeam(const std::string& team) {
    if (team == currentListType_) return;
    currentListType_ = team;
    if (knicketPopulator) knicketPopulator->FillListForTeam(team);
    if (listItemCount) listItemCount->SetActive(true);
}

void StationeryShopGenericStickerListManager::FillListForEmotes(const std::string& type) {
    if (type == currentListType_) return;
    currentListType_ = type;
    if (knicketPopulator) knicketPopulator->StopFilling();
    if (listItemCount) listItemCount->SetActive(false);
    if (emojiPopulator) emojiPopulator->FillList(type);
}

void StationeryShopGenericStickerListManager::FillListForRarity(const std::string& rarity) {
    if (knicketPopulator) knicketPopulator->FillListForRarity(rarity);
    if (listItemCount) listItemCount->SetActive(true);
}

void StationeryShopGenericStickerListManager::FillListForSeason(int season) {
    if (knicketPopulator) knicketPopulator->FillListForSeason(season);
    if (listItemCount) listItemCount->SetActive(true);
}

void StationeryShopGenericStickerListManager::OnDisable() {
    if (knicketPopulator && knicketPopulator->Filling()) {
        knicketPopulator->StopFilling();
        currentListType_.clear();
    }
}

void StationeryShopTeamPopulator::OnEnable() {
    if (!filled_) FillList();
}

void StationeryShopTeamPopulator::FillList() {
    filled_ = true;
    ClearChildren(Host());
    const KnicketManager* catalogue = Catalogue();
    if (!catalogue || !teamButtonPrefab) return;
    for (const std::string& team : catalogue->GetTeams()) {
        Object& button = Instantiate(teamButtonPrefab, &Host(), team);
        button.name = team;
        button.transform.SetLocalScale(Vec3{1});
        if (Text* label = LabelOf(button)) label->SetText(TeamName(team));
        if (Object* count = button.Find(COUNT_TEXT))
            if (auto* text = count->Get<Text>()) text->SetText(OwnedOfTotal(catalogue->GetKnicketsForTeam(team)));
        if (auto* delegate = button.Get<DelegateListButton>())
            delegate->onClickEvent.push_back([self = Ref<StationeryShopTeamPopulator>(this), team] {
                if (self) self->OnTeamClick(team);
            });
    }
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
    filled_ = true;
    ClearChildren(Host());
    if (!emoteTypeButtonPrefab) return;
    std::vector<StickerCollection> packs = StickerCollection::LoadAll();
    std::stable_sort(packs.begin(), packs.end(), [](const StickerCollection& a, const StickerCollection& b) {
        return a.orderInList < b.orderInList;
    });
    for (const StickerCollection& pack : packs) {
        Object& button = Instantiate(emoteTypeButtonPrefab, &Host(), pack.id);
        button.name = pack.id;
        if (Text* label = LabelOf(button)) label->SetText(pack.id);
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
}

void StationeryShopEmotePopulator::OnEmoteClick(const std::string& emoteType) {
    Invoke(delayTime, [controller = gameController, emoteType] {
        if (StationeryShopController* editor = controller.Get()) editor->ShowEmotesForType(emoteType);
    });
}

void StationeryShopEmotePopulator::CheckKnicketNames() {
    for (const StickerCollection& pack : StickerCollection::LoadAll()) {
        Log::Info("Checking " + pack.id + " >>>");
        for (const StickerDef& sticker : pack.stickers)
            if (!Sprites::Find(sticker.GetPath(pack))) Log::Error(sticker.GetPath(pack) + " not found");
    }
    Log::Info("<<< Checking complete >>>");
}

}  // namespace knickets::stationery_shop
