#pragma once
// What fills the side list: the team buttons, the pack buttons, and the stickers of the team or pack
// chosen. A team's figures are listed owned first, each group by id. Every list is made a frame's budget at a
// time, so that a long one never stalls the picture; the player can scroll and use the part already there.
#include <string>
#include <vector>

#include "economy/collection/knicket.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/scene.hpp"
#include "minigames/puzzle/sticker_editor/list_fill.hpp"
#include "minigames/puzzle/sticker_editor/list_text_warm.hpp"
#include "minigames/puzzle/sticker_editor/sticker_data.hpp"

namespace engine {
class Object;
class Text;
}  // namespace engine

namespace knickets::stationery_shop {

class StationeryShopController;

/// A list template and the cell it takes in the grid.
struct ListTemplate {
    engine::TemplateBuilder build;
    engine::Vec2 size{160, 160};
};

/// Figures in list order: owned first, each group by id.
std::vector<Knicket> InListOrder(std::vector<Knicket> figures);
/// Owned and total, as "3/12".
std::string OwnedOfTotal(const std::vector<Knicket>& figures);

class StationeryShopKnicketManager : public engine::Component {
public:
    static constexpr float WIDE_CELL = 280, NARROW_CELL = 245;

    ListTemplate knicketItemPrefab;
    double frameBudgetSeconds = LIST_FRAME_BUDGET_SECONDS;
    engine::Ref<engine::Object> list;
    engine::Ref<engine::Text> listTitle;
    engine::Ref<engine::Text> listSize;

    void FillListForTeam(const std::string& team);
    void FillListForRarity(const std::string& rarity);
    void FillListForSeason(int season);
    /// The letters of every figure's name, and of every team's title, to draw ahead.
    void WarmTexts(LetterWarmUp& warmUp);
    bool Filling() const { return fill_.Running(); }
    /// A fill was begun and cut off before its last figure; a fill handed over to the emotes is not.
    bool Unfinished() const { return unfinished_; }
    void StopFilling() {
        fill_.Stop();
        unfinished_ = false;
    }

private:
    /// Lists `figures` in list order, a frame's budget at a time.
    void FillFigures(std::vector<Knicket> figures);
    engine::Routine RarityFill(std::string rarity);
    void ClearList();
    void AddItem(const Knicket& figure);

    engine::RoutineHandle fill_;
    bool unfinished_ = false;
};

class StationeryShopEmojiPopulator : public engine::Component {
public:
    ListTemplate genericStickerItem;
    ListTemplate textEmoteStickerItem;
    engine::Ref<engine::Object> list;
    engine::Ref<engine::Text> listTitle;

    void FillList(const std::string& type);
    const StickerCollection& CurrentEmoteCollection() const { return currentEmoteCollection_; }
    bool Filling() const { return fill_.Running(); }
    bool Unfinished() const { return unfinished_; }
    void StopFilling() {
        fill_.Stop();
        unfinished_ = false;
    }

private:
    StickerCollection currentEmoteCollection_;
    engine::RoutineHandle fill_;
    bool unfinished_ = false;
};

class StationeryShopGenericStickerListManager : public engine::Component {
public:
    engine::Ref<StationeryShopEmojiPopulator> emojiPopulator;
    engine::Ref<StationeryShopKnicketManager> knicketPopulator;
    engine::Ref<engine::Text> listTitle;
    engine::Ref<engine::Object> listItemCount;

    const std::string& CurrentListType() const { return currentListType_; }
    void FillListForTeam(const std::string& team);
    void FillListForEmotes(const std::string& type);
    void FillListForRarity(const std::string& rarity);
    void FillListForSeason(int season);

    /// A fill cut short by hiding the list is forgotten, so that the next visit of that team fills it whole.
    void OnDisable() override;

private:
    std::string currentListType_;
};

class StationeryShopTeamPopulator : public engine::Component {
public:
    static constexpr const char* COUNT_TEXT = "UI_Col_Child_CountBG/UI_Col_Child_CountText";

    engine::TemplateBuilder teamButtonPrefab;
    engine::Ref<StationeryShopController> gameController;
    float delayTime = 0.5f;  // seconds

    void FillList();
    void OnTeamClick(const std::string& team);
    bool Filled() const { return filled_; }
    /// The letters of the team buttons, to draw ahead.
    void WarmTexts(LetterWarmUp& warmUp);

    void OnEnable() override;

private:
    void AddTeamButton(const std::string& team);

    bool filled_ = false;
    engine::RoutineHandle fill_;
};

class StationeryShopEmotePopulator : public engine::Component {
public:
    static constexpr const char* PACK_ICON = "PackIcon";

    engine::TemplateBuilder emoteTypeButtonPrefab;
    engine::Ref<StationeryShopController> gameController;
    float delayTime = 0.5f;  // seconds

    void FillList();
    void OnEmoteClick(const std::string& emoteType);
    /// The letters of the pack buttons, to draw ahead.
    void WarmTexts(LetterWarmUp& warmUp);
    /// Logs every sticker whose picture is missing.
    static void CheckKnicketNames();

    void OnEnable() override;

private:
    void AddPackButton(const StickerCollection& pack);

    bool filled_ = false;
    engine::RoutineHandle fill_;
};

}  // namespace knickets::stationery_shop
