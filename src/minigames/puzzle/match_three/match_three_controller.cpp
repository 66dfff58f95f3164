/*
 * Runs the round as a chain of routines that take turns on the board. A swipe or a second tap
 * reaches SwitchItem, whose routine moves both pieces, waits for them to land and then either
 * sends them back or starts CheckForMatchesAndFill, which clears, drops and refills until no line
 * is left. `checking` turns away other swaps during that chain. Once the board settles, a search
 * prepares a hint or shuffles; a swap attempt stops it, and searchCut_ remembers that it is still
 * owed.
 */
#include "minigames/puzzle/match_three/match_three_controller.hpp"

#include <algorithm>
#include <cstdlib>

#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/scene/object.hpp"
#include "framework/audio/qf_audio_manager.hpp"
#include "minigames/puzzle/match_three/match_item.hpp"

namespace knickets::match_three {

using namespace engine;

namespace {
// Nine rows bring even the top row, 6, down to row -3, below the board.
constexpr int EXIT_ROWS = 9;            // how far the pieces fall at the end
constexpr float CASCADE_PAUSE = 0.25f;  // seconds between a clear and the fall
constexpr float COIN_CLEAR_PAUSE = 0.5f;
constexpr float ENTER_SECONDS = 1.5f;  // the whole board falls in over this
constexpr int PIECES = BOARD_COLUMNS * BOARD_ROWS;
}  // namespace

// Null when there is no game or the present one is of another kind.
MatchThreeController* MatchThreeController::Instance() {
    return dynamic_cast<MatchThreeController*>(GameController::Instance());
}

ClipPtr MatchThreeController::AnyOf(const std::vector<ClipPtr>& clips) {
    return clips.empty() ? nullptr : clips[Random::Range(0, static_cast<int>(clips.size()))];
}

void MatchThreeController::SelectItem(MatchItem* item) {
    if (checking || !gameRunning || !item || item == selected.Get()) return;
    MatchItem* current = selected.Get();
    // One cell or less apart on both axes, which lets diagonals in; the test inside sorts those
    // out.
    if (current && std::abs(current->Column() - item->Column()) <= 1 && std::abs(current->Row() - item->Row()) <= 1) {
        if (current->Column() != item->Column() && current->Row() != item->Row()) {
            selected = *item;  // a diagonal neighbour takes over the choice
            return;
        }
        selected = Ref<MatchItem>();
        SwitchItem(current, item);
        return;
    }
    selected = *item;
}

void MatchThreeController::SwitchItem(MatchItem* item1, MatchItem* item2) {
    // Has to be read before ResetIdle, which stops the search.
    const bool searching = checkForMatchesCoroutine.Running();
    ResetIdle();
    searchCut_ = searchCut_ || searching;
    if (checking || !item1 || !item2) {
        // An ignored attempt must not leave a board without moves unshuffled.
        if (searchCut_ && !checking) StartSearch(false);
        return;
    }
    // The routine gets refs rather than pointers, so it can tell when a piece has gone during its
    // waits.
    StartRoutine(SwitchItemRoutine(*item1, *item2));
}

Routine MatchThreeController::SwitchItemRoutine(Ref<MatchItem> item1, Ref<MatchItem> item2) {
    checking = true;
    // Noted first because Configure changes both pieces' cells, and a failed swap needs the old
    // ones to go back.
    const int c1 = item1->Column(), r1 = item1->Row(), c2 = item2->Column(), r2 = item2->Row();
    item1->Configure(c2, r2);
    item2->Configure(c1, r1);
    co_await UntilNothingMoves();
    // The clearing routine still has to run here, as it is what sets `checking` back to false.
    if (!item1 || !item2) {
        StartRoutine(CheckForMatchesAndFill(false));
        co_return;
    }
    if (!item1->isCoin && !item2->isCoin) {
        if (!CheckForMatches(c2, r2, true).empty() || !CheckForMatches(c1, r1, true).empty()) {
            // The clearing routine ends in a search of its own, so none is owed.
            searchCut_ = false;
            StartRoutine(CheckForMatchesAndFill(false));
            co_return;
        }
        item1->Configure(c1, r1);
        item2->Configure(c2, r2);
        co_await UntilNothingMoves();
        QFAudioManager::Play(AnyOf(onMatchFailSounds), false, 1);
        checking = false;
        if (searchCut_) StartSearch(false);
        co_return;
    }
    searchCut_ = false;
    const int type = std::max(item1->matchType, item2->matchType);
    // Both take the higher type, so the clear catches the pair with the rest of that kind: types 2
    // and 4 clear the 4s, and a pair at -1 clears the board.
    item1->matchType = item2->matchType = type;
    ClearAllItemsOfType(type);
    co_await wait::Seconds{COIN_CLEAR_PAUSE};
    CheckForHovering(false);
    FillEmpty(false);
    co_await UntilNothingMoves();
    StartRoutine(CheckForMatchesAndFill(false));
}

Routine MatchThreeController::CheckForMatchesAndFill(bool skipAnims) {
    if (!skipAnims) co_await UntilNothingMoves();
    checking = true;
    // Each refill may make new lines, so this repeats until a scan finds none. With skipAnims
    // nothing waits, and the board settles in one step.
    while (CheckForAllMatches(skipAnims)) {
        if (skipAnims) {
            CheckForHovering(true);
            FillEmpty(true);
            continue;
        }
        co_await wait::Seconds{CASCADE_PAUSE};
        CheckForHovering(false);
        FillEmpty(false);
        co_await UntilNothingMoves();
    }
    ResetIdle();
    // After set-up there is no search yet; AnimateEnter starts it once the pieces have been sent
    // in.
    if (!skipAnims) StartSearch(true);
    checking = false;
}

void MatchThreeController::StartSearch(bool showHint) {
    searchCut_ = false;
    // The board is copied for the search, and the handle is kept so that ResetIdle can stop it.
    checkForMatchesCoroutine = StartRoutine(matchChecker.CheckForMatches(matchItems, showHint, false));
}

Routine MatchThreeController::AnimateEnter() {
    int drops[BOARD_COLUMNS] = {};
    for (int row = 0; row < BOARD_ROWS; ++row)
        for (int column = 0; column < BOARD_COLUMNS; ++column) {
            MatchItem* item = GetItemForPosition(column, row);
            if (!item) continue;
            // Each column's pieces queue upwards from row 7: the one for row 0 starts at 7 and the
            // one for row 1 at 8, so each falls seven rows.
            const Vec2 start = GetPositionForGrid(column, DROP_ROW + drops[column]++);
            item->Xform().SetPosition({start.x, start.y, 0});
            item->Host().SetActive(true);
            item->SetTargetPosition(GetPositionForGrid(column, row));
            // 1.5 seconds over 49 pieces is about 0.03 seconds each.
            co_await wait::Seconds{ENTER_SECONDS / PIECES};
        }
    ResetIdle();
    StartSearch(true);
}

Routine MatchThreeController::AnimateExit() {
    for (int row = 0; row < BOARD_ROWS; ++row)
        for (int column = 0; column < BOARD_COLUMNS; ++column) {
            // Only the target changes; the pieces keep their cells on the board.
            if (MatchItem* item = GetItemForPosition(column, row))
                item->SetTargetPosition(GetPositionForGrid(column, row - EXIT_ROWS));
            co_await wait::RealSeconds{0};
        }
}

void MatchThreeController::TriggerHint(MatchItem* item1, MatchItem* item2) {
    CancelHint();
    if (item1 && item2) hintCoroutine = StartRoutine(TriggerHintCoroutine(*item1, *item2));
}

Routine MatchThreeController::TriggerHintCoroutine(Ref<MatchItem> item1, Ref<MatchItem> item2) {
    // Time already spent idle, such as during the search, counts towards the wait: with a hintTime
    // of 5 and 1 second idle, 4 remain.
    co_await wait::Seconds{std::clamp(hintTime - idleTime, 0.f, hintTime)};
    if (item1) item1->TriggerHint();
    if (item2) item2->TriggerHint();
}

void MatchThreeController::CancelHint() {
    hintCoroutine.Stop();
}

void MatchThreeController::ResetIdle() {
    checkForMatchesCoroutine.Stop();
    CancelHint();
    idleTime = 0;
}

void MatchThreeController::OnItemMoved(MatchItem& item) {
    // Moves outside a running round are not tracked, so nothing waits for them.
    if (!gameRunning) return;
    for (const Ref<MatchItem>& m : movingItems)
        if (m.Get() == &item) return;
    movingItems.push_back(item);
}

void MatchThreeController::OnItemLanded(MatchItem& item) {
    std::erase_if(movingItems, [&item](const Ref<MatchItem>& m) { return m.Get() == &item; });
}

bool MatchThreeController::NothingMoving() {
    // A piece cleared on its way (or gone with the scene) no longer holds anything up.
    std::erase_if(movingItems, [](const Ref<MatchItem>& m) { return !m || m->Destroyed(); });
    return movingItems.empty();
}

Routine MatchThreeController::UntilNothingMoves() {
    while (!NothingMoving()) co_await wait::NextFrame{};
}

void MatchThreeController::InitGame() {
    GameController::InitGame();
    // The order matters: fill the board out of sight, clear the lines that came up by chance, then
    // let the pieces fall in.
    FillEmpty(true);
    StartRoutine(CheckForMatchesAndFill(true));
    StartRoutine(AnimateEnter());
}

void MatchThreeController::StartGame() {
    score = 0;
    SetScore(0);
    GameController::StartGame();
}

void MatchThreeController::OnGameOver() {
    // Further calls do nothing, so the exit and the base class's ending run once.
    if (endingRound_) return;
    endingRound_ = true;
    StartRoutine(OnGameOverRoutine());
}

// Holds the ending back until a swap or cascade under way has finished, so its points still reach
// the score.
Routine MatchThreeController::OnGameOverRoutine() {
    while (checking || !NothingMoving()) co_await wait::NextFrame{};
    StartRoutine(AnimateExit());
    GameController::OnGameOver();
}

void MatchThreeController::Update() {
    GameController::Update();
    UpdateTimeLeft();
    if (gameRunning && !checking) {
        if (botMode) {
            idleTime = 0;
            // The search runs through without waiting and makes the swap itself; the hint flag has
            // no effect in bot mode.
            checkForMatchesCoroutine = StartRoutine(matchChecker.CheckForMatches(matchItems, true, true));
        } else {
            idleTime += Time::Delta();
            if (idleTime > hintTime) idleTime = 0;
        }
    }
    // Comes after UpdateTimeLeft, so an endless round starts each frame's count from the full
    // time.
    if (endless) timeLeft = roundTime;
}

}  // namespace knickets::match_three
