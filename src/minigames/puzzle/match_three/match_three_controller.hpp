#pragma once
// Match three: swap two neighbouring figures, by a swipe or by two taps, to line up three or more of a
// kind. Lines clear for a point a piece, the pieces above fall and new ones drop in, and new lines clear
// in turn. A coin piece swapped with any piece clears every piece of that kind and pays a coin. Idle for a
// while, the child is shown a move; a board with none is shuffled. A plain timed round.
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"
#include "engine/scene/scene.hpp"
#include "framework/round/game_controller.hpp"
#include "minigames/puzzle/match_three/match_board.hpp"
#include "minigames/puzzle/match_three/match_checker.hpp"

namespace engine {
class Object;
}

namespace knickets::match_three {

class MatchItem;

class MatchThreeController : public GameController {
public:
    /// The scene's round controller when it is this game's, else null.
    static MatchThreeController* Instance();

    engine::Ref<engine::Object> matchParent;
    std::vector<engine::TemplateBuilder> itemPrefabs;  // one a piece type
    engine::Vec2 gridOrigin{0};
    engine::Vec2 gridSize{1, 1};
    float minSwipeAmount = 0.3f;  // world units
    engine::TemplateBuilder matchParticleEffect, matchFourEffect, matchFiveEffect, coinMatchParticleEffect;
    float moveSpeed = 10;  // world units a second
    engine::TemplateBuilder coinMatchPrefab;
    std::vector<engine::ClipPtr> onMatchSounds, onCoinMatchSounds, onMatchFailSounds;
    MatchBoard matchItems;
    bool checking = false;
    std::vector<engine::Ref<MatchItem>> movingItems;
    engine::Ref<MatchItem> selected;
    MatchChecker matchChecker;
    float idleTime = 0;
    float hintTime = 4;
    engine::RoutineHandle checkForMatchesCoroutine;
    engine::RoutineHandle hintCoroutine;
    bool botMode = false;
    bool endless = false;

    MatchItem* GetItemForPosition(int column, int row) const;
    void SetItemForPosition(MatchItem* item, int column, int row);
    engine::Vec2 GetPositionForGrid(int column, int row) const;
    std::vector<MatchItem*> SubCheckColumns(int column, int row, int type, bool checkBothDirs) const;
    std::vector<MatchItem*> SubCheckRows(int column, int row, int type, bool checkBothDirs) const;
    /// The lines through a cell: the row's run when it is 3 or more, then the column's.
    std::vector<MatchItem*> CheckForMatches(int column, int row, bool checkBothDirs) const;
    bool CheckForAllMatches(bool skipAnims);
    void OnMatchsMatched(const std::vector<MatchItem*>& matchingItems, bool skipAnims, bool useCoinParticle);
    void ClearAllItemsOfType(int type);
    void CheckForHovering(bool skipAnims);
    void FillEmpty(bool skipAnims);
    void AnimateShuffle();

    void SelectItem(MatchItem* item);
    void SwitchItem(MatchItem* item1, MatchItem* item2);
    void TriggerHint(MatchItem* item1, MatchItem* item2);
    void CancelHint();
    void ResetIdle();
    void OnItemMoved(MatchItem& item);
    void OnItemLanded(MatchItem& item);

    engine::Routine SwitchItemRoutine(engine::Ref<MatchItem> item1, engine::Ref<MatchItem> item2);
    engine::Routine CheckForMatchesAndFill(bool skipAnims);
    engine::Routine AnimateEnter();
    engine::Routine AnimateExit();
    engine::Routine TriggerHintCoroutine(engine::Ref<MatchItem> item1, engine::Ref<MatchItem> item2);
    engine::Routine OnGameOverRoutine();

    /// Nothing on its way to a cell.
    bool NothingMoving();

    void InitGame() override;
    void StartGame() override;
    void OnGameOver() override;
    void Update() override;

private:
    engine::Routine UntilNothingMoves();
    void StartSearch(bool showHint);
    MatchItem& Make(const engine::TemplateBuilder& prefab);
    static engine::ClipPtr AnyOf(const std::vector<engine::ClipPtr>& clips);
    void Effect(const engine::TemplateBuilder& effect, engine::Vec3 at);

    bool searchCut_ = false;    // a swap attempt stopped the move search before it was done
    bool endingRound_ = false;  // waiting for the board to rest before the round's end
};

}  // namespace knickets::match_three
