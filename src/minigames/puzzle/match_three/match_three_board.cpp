// The board itself: its cells, the lines through them, clearing, the fall into gaps, the refill from above
// and the shuffle.
#include <algorithm>

#include "engine/core/random.hpp"
#include "engine/scene/object.hpp"
#include "framework/audio/qf_audio_manager.hpp"
#include "framework/render_view/knicket_renderer_controller.hpp"
#include "minigames/puzzle/match_three/match_item.hpp"
#include "minigames/puzzle/match_three/match_runs.hpp"
#include "minigames/puzzle/match_three/match_three_controller.hpp"
#include "progression/quests/quest_controller.hpp"

namespace knickets::match_three {

using namespace engine;

namespace {
constexpr int FOUR = 4, FIVE = 5;
// The middle of cells 0 to 6, so it has to follow any change in the board's size.
constexpr int CENTRE = 3;
constexpr float MATCH_VOLUME = 0.8f;
}  // namespace

// Cells off the board read as null, so callers may ask about a neighbour without checking the edge
// first.
MatchItem* MatchThreeController::GetItemForPosition(int column, int row) const {
    return OnBoard(column, row) ? matchItems[column][row].Get() : nullptr;
}

void MatchThreeController::SetItemForPosition(MatchItem* item, int column, int row) {
    if (OnBoard(column, row)) matchItems[column][row] = item ? Ref<MatchItem>(*item) : Ref<MatchItem>();
}

// Not limited to the board: refills use rows from 7 up as starting places, and the exit uses rows
// below 0 as targets.
Vec2 MatchThreeController::GetPositionForGrid(int column, int row) const {
    return {gridOrigin.x + gridSize.x * static_cast<float>(column),
            gridOrigin.y + gridSize.y * static_cast<float>(row)};
}

std::vector<MatchItem*> MatchThreeController::SubCheckColumns(int column, int row, int type, bool both) const {
    return RunAlong(matchItems, column, row, type, both, 1, 0);
}

std::vector<MatchItem*> MatchThreeController::SubCheckRows(int column, int row, int type, bool both) const {
    return RunAlong(matchItems, column, row, type, both, 0, 1);
}

// A piece where two lines cross appears twice in the result, once for each direction. Callers
// therefore test only for emptiness or drop the repeats.
std::vector<MatchItem*> MatchThreeController::CheckForMatches(int column, int row, bool checkBothDirs) const {
    std::vector<MatchItem*> found;
    const MatchItem* item = GetItemForPosition(column, row);
    if (!item) return found;
    const auto across = SubCheckColumns(column, row, item->matchType, checkBothDirs);
    const auto up = SubCheckRows(column, row, item->matchType, checkBothDirs);
    if (static_cast<int>(across.size()) >= MIN_LINE) found.insert(found.end(), across.begin(), across.end());
    if (static_cast<int>(up.size()) >= MIN_LINE) found.insert(found.end(), up.begin(), up.end());
    return found;
}

// Looking one way is enough because the scan starts from each cell in turn. A line of four in
// columns 1 to 4 is found as four from column 1 and as three from column 2; the check for repeats
// leaves four pieces. False tells the cascade that the board has settled.
bool MatchThreeController::CheckForAllMatches(bool skipAnims) {
    std::vector<MatchItem*> gathered;
    for (int row = 0; row < BOARD_ROWS; ++row)
        for (int column = 0; column < BOARD_COLUMNS; ++column)
            for (MatchItem* item : CheckForMatches(column, row, false))
                if (std::find(gathered.begin(), gathered.end(), item) == gathered.end()) gathered.push_back(item);
    if (gathered.empty()) return false;
    OnMatchsMatched(gathered, skipAnims, false);
    return true;
}

void MatchThreeController::OnMatchsMatched(const std::vector<MatchItem*>& list, bool skipAnims, bool useCoinParticle) {
    if (KnicketRendererController* view = KnicketRendererController::Instance()) view->PlayShortCelebration();
    if (!skipAnims) {
        if (useCoinParticle)
            QFAudioManager::Play(AnyOf(onCoinMatchSounds), false, 1);
        else
            QFAudioManager::Play(AnyOf(onMatchSounds), false, MATCH_VOLUME);
    }
    if (QuestController* quests = QuestController::Instance())
        quests->AddProgress(
            useCoinParticle ? ObjectiveType::MatchThree_ScoreWithBonusCoin : ObjectiveType::MatchThree_MatchKnicket,
            Scenes::MatchThree, static_cast<int>(list.size()));
    // The size covers the whole list, not one line: two separate threes cleared together count as
    // 6 and take the five effect.
    const int size = static_cast<int>(list.size());
    const TemplateBuilder& effect =
        size >= FIVE ? matchFiveEffect : (size == FOUR ? matchFourEffect : matchParticleEffect);
    for (MatchItem* item : list) {
        // Skips a piece that is gone or already cleared but still playing its pop, so none scores
        // twice.
        if (!item || item->IsDestroyed() || item->Destroyed() || !GetItemForPosition(item->Column(), item->Row()))
            continue;
        // Pieces cleared while the board is being set up earn nothing.
        if (!skipAnims) ++score;
        // The cell is freed before the pop ends, so the pieces above can fall while the cleared
        // one is still showing.
        SetItemForPosition(nullptr, item->Column(), item->Row());
        if (item->isCoin) IncreaseCoins(1, "");
        item->OnMatched(skipAnims);
        // With animations on, the piece outlives OnMatched by the length of its pop, so its
        // position can still be read.
        if (!skipAnims) Effect(effect, item->Host().transform.Position());
    }
    if (useCoinParticle && !skipAnims) {
        const Vec2 centre = GetPositionForGrid(CENTRE, CENTRE);
        Effect(coinMatchParticleEffect, {centre.x, centre.y, 0});
    }
    SetScore(score);
}

// A type of -1 takes each piece on the board. The clear is announced as a coin match, with its own
// sound, quest goal and central effect.
void MatchThreeController::ClearAllItemsOfType(int type) {
    std::vector<MatchItem*> list;
    for (int row = 0; row < BOARD_ROWS; ++row)
        for (int column = 0; column < BOARD_COLUMNS; ++column)
            if (MatchItem* item = GetItemForPosition(column, row); item && (type == -1 || item->matchType == type))
                list.push_back(item);
    if (!list.empty()) OnMatchsMatched(list, false, true);
}

// Drops one piece as far as it will go, then scans again from the bottom, since each drop may open
// a gap above. With rows 0 and 1 empty and pieces in 2 and 3, the first goes to 0 and the second,
// on the next pass, to 1.
void MatchThreeController::CheckForHovering(bool skipAnims) {
    bool moved = true;
    while (moved) {
        moved = false;
        for (int row = 1; row < BOARD_ROWS && !moved; ++row)
            for (int column = 0; column < BOARD_COLUMNS && !moved; ++column) {
                MatchItem* item = GetItemForPosition(column, row);
                if (!item || GetItemForPosition(column, row - 1)) continue;
                int to = row - 1;
                while (to > 0 && !GetItemForPosition(column, to - 1)) --to;
                // Configure writes only the new cell, so the old one is emptied here.
                SetItemForPosition(nullptr, column, row);
                item->Configure(column, to);
                if (skipAnims) {
                    const Vec2 at = GetPositionForGrid(column, to);
                    item->Xform().SetPosition({at.x, at.y, 0});
                    // Configure has just sent the piece falling; during set-up it is put in place
                    // outright instead.
                    item->falling = false;
                }
                moved = true;
            }
    }
}

MatchItem& MatchThreeController::Make(const TemplateBuilder& prefab) {
    Object& made = Instantiate(prefab, matchParent.Get(), "MatchItem");
    return made.GetOrAdd<MatchItem>();
}

// Runs after CheckForHovering, when the gaps lie at the top of each column. New pieces queue above
// their column in the order they are made: with rows 5 and 6 empty they start at rows 7 and 8, so
// both fall two rows without overlapping.
void MatchThreeController::FillEmpty(bool skipAnims) {
    int drops[BOARD_COLUMNS] = {};
    for (int row = 0; row < BOARD_ROWS; ++row)
        for (int column = 0; column < BOARD_COLUMNS; ++column) {
            if (GetItemForPosition(column, row)) continue;
            // The roll is a whole number from 0 to 99, so a chance of 5 wins on 0 to 4. Set-up
            // makes no coins.
            const bool coin = !skipAnims && coinMatchPrefab && CoinSpawnAllowed() &&
                              static_cast<float>(Random::Range(0, 100)) < coinSpawnChance;
            MatchItem* item = nullptr;
            if (coin) {
                item = &Make(coinMatchPrefab);
                ++coinsSpawned;
            } else if (!itemPrefabs.empty()) {
                item = &Make(itemPrefabs[Random::Range(0, static_cast<int>(itemPrefabs.size()))]);
            }
            // With no templates to build from, the cell stays empty.
            if (!item) continue;
            const Vec2 start =
                skipAnims ? GetPositionForGrid(column, row) : GetPositionForGrid(column, DROP_ROW + drops[column]);
            item->Xform().SetPosition({start.x, start.y, 0});
            // Listed before Configure, because OnItemMoved ignores moves outside a running round.
            // During one, its check for repeats keeps this the only entry.
            if (!skipAnims) movingItems.push_back(*item);
            ++drops[column];
            item->Configure(column, row);
            // Set-up pieces stay hidden until AnimateEnter lifts them above the board and turns
            // them on.
            item->Host().SetActive(!skipAnims);
        }
}

void MatchThreeController::AnimateShuffle() {
    // Nothing may be swapped while the pieces travel to their new cells.
    checking = true;
    std::vector<MatchItem*> pieces;
    for (int row = 0; row < BOARD_ROWS; ++row)
        for (int column = 0; column < BOARD_COLUMNS; ++column)
            if (MatchItem* item = GetItemForPosition(column, row)) pieces.push_back(item);
    // Emptied once the pieces are collected, so the test for a taken cell below sees only those
    // already placed.
    matchItems = MatchBoard{};
    for (MatchItem* item : pieces) {
        int column = 0, row = 0;
        // A free cell always exists, as the pieces came from these same cells. The last of 49 has
        // one place left and needs about 49 tries on average.
        do {
            column = Random::Range(0, BOARD_COLUMNS);
            row = Random::Range(0, BOARD_ROWS);
        } while (GetItemForPosition(column, row));
        item->Configure(column, row);
    }
    // Waits for the pieces to arrive, clears any lines the shuffle made, then searches again and
    // lets swaps back in. A shuffle that leaves no move therefore leads to another.
    StartRoutine(CheckForMatchesAndFill(false));
}

void MatchThreeController::Effect(const TemplateBuilder& effect, Vec3 at) {
    // An unset template simply shows nothing; the rotation given is no turn at all.
    if (effect) Instantiate(effect, nullptr, at, Quat{1, 0, 0, 0}, "MatchEffect");
}

}  // namespace knickets::match_three
