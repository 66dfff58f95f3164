#include "minigames/puzzle/match_three/match_three_controller.hpp"

#include <algorithm>
#include <cstdlib>

#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/scene/object.hpp"
#include "framework/audio/qf_audio_manager.hpp"
#include "framework/render_view/knicket_renderer_controller.hpp"
#include "minigames/puzzle/match_three/match_item.hpp"
#include "minigames/puzzle/match_three/match_runs.hpp"
#include "progression/quests/quest_controller.hpp"

namespace knickets::match_three {

using namespace engine;

namespace {
constexpr int FOUR = 4, FIVE = 5;
constexpr int DROP_ROW = BOARD_ROWS;  // the first drop-in place, just above the top row
constexpr int EXIT_ROWS = 9;          // how far the pieces fall at the end
constexpr int CENTRE = 3;
constexpr float MATCH_VOLUME = 0.8f;
constexpr float CASCADE_PAUSE = 0.25f;  // seconds between a clear and the fall
constexpr float COIN_CLEAR_PAUSE = 0.5f;
constexpr float ENTER_SECONDS = 1.5f;  // the whole board falls in over this
constexpr int PIECES = BOARD_COLUMNS * BOARD_ROWS;

ClipPtr AnyOf(const std::vector<ClipPtr>& clips) {
    return clips.empty() ? nullptr : clips[Random::Range(0, static_cast<int>(clips.size()))];
}
}  // namespace

MatchThreeController* MatchThreeController::Instance() {
    return dynamic_cast<MatchThreeController*>(GameController::Instance());
}

MatchItem* MatchThreeController::GetItemForPosition(int column, int row) const {
    return OnBoard(column, row) ? matchItems[column][row].Get() : nullptr;
}

void MatchThreeController::SetItemForPosition(MatchItem* item, int column, int row) {
    if (OnBoard(column, row)) matchItems[column][row] = item ? Ref<MatchItem>(*item) : Ref<MatchItem>();
}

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
    const int size = static_cast<int>(list.size());
    const TemplateBuilder& effect =
        size >= FIVE ? matchFiveEffect : (size == FOUR ? matchFourEffect : matchParticleEffect);
    for (MatchItem* item : list) {
        if (!item || item->IsDestroyed() || item->Destroyed() || !GetItemForPosition(item->Column(), item->Row()))
            continue;
        if (!skipAnims) ++score;
        SetItemForPosition(nullptr, item->Column(), item->Row());
        if (item->isCoin) IncreaseCoins(1, "");
        item->OnMatched(skipAnims);
        if (!skipAnims) Effect(effect, item->Host().transform.Position());
    }
    if (useCoinParticle && !skipAnims) {
        const Vec2 centre = GetPositionForGrid(CENTRE, CENTRE);
        Effect(coinMatchParticleEffect, {centre.x, centre.y, 0});
    }
    SetScore(score);
}

void MatchThreeController::ClearAllItemsOfType(int type) {
    std::vector<MatchItem*> list;
    for (int row = 0; row < BOARD_ROWS; ++row)
        for (int column = 0; column < BOARD_COLUMNS; ++column)
            if (MatchItem* item = GetItemForPosition(column, row); item && (type == -1 || item->matchType == type))
                list.push_back(item);
    if (!list.empty()) OnMatchsMatched(list, false, true);
}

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
                SetItemForPosition(nullptr, column, row);
                item->Configure(column, to);
                if (skipAnims) {
                    const Vec2 at = GetPositionForGrid(column, to);
                    item->Xform().SetPosition({at.x, at.y, 0});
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

void MatchThreeController::FillEmpty(bool skipAnims) {
    int drops[BOARD_COLUMNS] = {};
    for (int row = 0; row < BOARD_ROWS; ++row)
        for (int column = 0; column < BOARD_COLUMNS; ++column) {
            if (GetItemForPosition(column, row)) continue;
            const bool coin = !skipAnims && coinMatchPrefab && CoinSpawnAllowed() &&
                              static_cast<float>(Random::Range(0, 100)) < coinSpawnChance;
            MatchItem* item = nullptr;
            if (coin) {
                item = &Make(coinMatchPrefab);
                ++coinsSpawned;
            } else if (!itemPrefabs.empty()) {
                item = &Make(itemPrefabs[Random::Range(0, static_cast<int>(itemPrefabs.size()))]);
            }
            if (!item) continue;
            const Vec2 start =
                skipAnims ? GetPositionForGrid(column, row) : GetPositionForGrid(column, DROP_ROW + drops[column]);
            item->Xform().SetPosition({start.x, start.y, 0});
            if (!skipAnims) movingItems.push_back(*item);
            ++drops[column];
            item->Configure(column, row);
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
    matchItems = MatchBoard{};
    for (MatchItem* item : pieces) {
        int column = 0, row = 0;
        do {
            column = Random::Range(0, BOARD_COLUMNS);
            row = Random::Range(0, BOARD_ROWS);
        } while (GetItemForPosition(column, row));
        item->Configure(column, row);
    }
    StartRoutine(CheckForMatchesAndFill(false));
}

void MatchThreeController::SelectItem(MatchItem* item) {
    if (checking || !gameRunning || !item || item == selected.Get()) return;
    MatchItem* current = selected.Get();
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
    const bool searching = checkForMatchesCoroutine.Running();
    ResetIdle();
    searchCut_ = searchCut_ || searching;
    if (checking || !item1 || !item2) {
        // An ignored attempt must not leave a board without moves unshuffled.
        if (searchCut_ && !checking) StartSearch(false);
        return;
    }
    StartRoutine(SwitchItemRoutine(*item1, *item2));
}

Routine MatchThreeController::SwitchItemRoutine(Ref<MatchItem> item1, Ref<MatchItem> item2) {
    checking = true;
    const int c1 = item1->Column(), r1 = item1->Row(), c2 = item2->Column(), r2 = item2->Row();
    item1->Configure(c2, r2);
    item2->Configure(c1, r1);
    co_await UntilNothingMoves();
    if (!item1 || !item2) {
        StartRoutine(CheckForMatchesAndFill(false));
        co_return;
    }
    if (!item1->isCoin && !item2->isCoin) {
        if (!CheckForMatches(c2, r2, true).empty() || !CheckForMatches(c1, r1, true).empty()) {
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
    if (!skipAnims) StartSearch(true);
    checking = false;
}

void MatchThreeController::StartSearch(bool showHint) {
    searchCut_ = false;
    checkForMatchesCoroutine = StartRoutine(matchChecker.CheckForMatches(matchItems, showHint, false));
}

Routine MatchThreeController::AnimateEnter() {
    int drops[BOARD_COLUMNS] = {};
    for (int row = 0; row < BOARD_ROWS; ++row)
        for (int column = 0; column < BOARD_COLUMNS; ++column) {
            MatchItem* item = GetItemForPosition(column, row);
            if (!item) continue;
            const Vec2 start = GetPositionForGrid(column, DROP_ROW + drops[column]++);
            item->Xform().SetPosition({start.x, start.y, 0});
            item->Host().SetActive(true);
            item->SetTargetPosition(GetPositionForGrid(column, row));
            co_await wait::Seconds{ENTER_SECONDS / PIECES};
        }
    ResetIdle();
    StartSearch(true);
}

Routine MatchThreeController::AnimateExit() {
    for (int row = 0; row < BOARD_ROWS; ++row)
        for (int column = 0; column < BOARD_COLUMNS; ++column) {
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

void MatchThreeController::Effect(const TemplateBuilder& effect, Vec3 at) {
    if (effect) Instantiate(effect, nullptr, at, Quat{1, 0, 0, 0}, "MatchEffect");
}

void MatchThreeController::InitGame() {
    GameController::InitGame();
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
    if (endingRound_) return;
    endingRound_ = true;
    StartRoutine(OnGameOverRoutine());
}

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
            checkForMatchesCoroutine = StartRoutine(matchChecker.CheckForMatches(matchItems, true, true));
        } else {
            idleTime += Time::Delta();
            if (idleTime > hintTime) idleTime = 0;
        }
    }
    if (endless) timeLeft = roundTime;
}

}  // namespace knickets::match_three
