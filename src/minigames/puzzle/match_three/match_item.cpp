/*
 * Keeps a piece's cell and target, slides it there frame by frame and turns pointer events into
 * calls on the controller. Configure records the cell on both sides and sets the target; Update
 * carries the piece and reports its landing, which the controller waits for between steps. A press
 * sets `clicked`, and a long enough drag or the release clears it, so one press gives at most one
 * swap or one tap.
 */
#include "minigames/puzzle/match_three/match_item.hpp"

#include <cmath>

#include "engine/anim/animator.hpp"
#include "engine/anim/tween.hpp"
#include "engine/anim/tweens.hpp"
#include "engine/core/time.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/object.hpp"
#include "framework/input/input_helper.hpp"
#include "framework/services/master_controller.hpp"
#include "minigames/puzzle/match_three/match_three_controller.hpp"
#include "scenery/kit/effects.hpp"

namespace knickets::match_three {

using namespace engine;

namespace {
constexpr float MATCHED_SECONDS = 0.3f;  // the "matched" pop before the piece goes
constexpr float PRESS_SECONDS = 0.2f;
constexpr float PRESS_SQUASH = 0.12f;  // of the piece's size
constexpr const char* PRESS_SOUND = "tap";
constexpr float PRESS_VOLUME = 0.5f;

/// Where touch 0 is, on the board's plane.
Vec3 TouchWorldPoint(const PointerEvent& event) {
    const Camera* camera = Camera::Main();
    Vec2 screen = event.position;
    if (InputHelper::touchCount() > 0) screen = InputHelper::GetTouch(0).position;
    if (!camera) return Vec3{screen, 0};
    return camera->ScreenToWorld(Vec3{screen, std::abs(camera->Host().transform.Position().z)});
}
}  // namespace

bool MatchItem::InputOpen() {
    const MatchThreeController* game = MatchThreeController::Instance();
    const MasterController* master = MasterController::Instance();
    // The pause menu lies over the board while the round still counts as running.
    return game && game->IsGameRunning() && !(master && master->GamePaused());
}

// Only the new cell is written. A caller that moves a piece must empty or overwrite the old cell
// itself, or the board would hold the piece twice.
void MatchItem::Configure(int column, int row) {
    MatchThreeController* game = MatchThreeController::Instance();
    if (game) {
        game->SetItemForPosition(this, column, row);
        fallSpeed = game->moveSpeed;
    }
    column_ = column;
    row_ = row;
    if (game) SetTargetPosition(game->GetPositionForGrid(column, row));
}

void MatchItem::SetTargetPosition(Vec2 pos) {
    targetPos = pos;
    const Vec3 at = Xform().Position();
    // A piece already in place is not reported as moving, so nothing waits for a landing on its
    // account.
    if (at.x != pos.x || at.y != pos.y) {
        if (MatchThreeController* game = MatchThreeController::Instance()) game->OnItemMoved(*this);
        falling = true;
    }
    if (animator) {
        animator->ResetTrigger(LAND);
        animator->SetTrigger(FALL);
    }
}

void MatchItem::Update() {
    if (!falling || destroyed_) return;
    const MasterController* master = MasterController::Instance();
    if (master && master->GamePaused()) return;
    const Vec3 at = Xform().Position();
    const Vec2 now{at.x, at.y};
    const Vec2 to = targetPos - now;
    const float step = fallSpeed * Time::Delta();
    const float left = std::sqrt(to.x * to.x + to.y * to.y);
    // At speed 10 and a frame of 0.02 s the step is 0.2: with 0.5 left the piece covers 0.4 of the
    // way, with 0.15 left it snaps to the target. The snap also keeps a distance of zero out of
    // the division.
    const Vec2 next = left <= step ? targetPos : now + to * (step / left);
    Xform().SetPosition({next.x, next.y, at.z});
    // Exact comparison works here because the last step assigns the target itself.
    if (next != targetPos) return;
    falling = false;
    Land();
    if (MatchThreeController* game = MatchThreeController::Instance()) game->OnItemLanded(*this);
}

void MatchItem::OnMatched(bool skipAnims) {
    // Set at once, though the object lives on through its pop: the controller stops waiting for
    // the piece and will not clear it twice.
    destroyed_ = true;
    falling = false;
    if (skipAnims) {
        Destroy(Host());
        return;
    }
    StartRoutine(OnMatchedRoutine());
}

Routine MatchItem::OnMatchedRoutine() {
    if (animator) animator->SetTrigger(MATCHED);
    co_await wait::Seconds{MATCHED_SECONDS};
    Destroy(Host());
}

void MatchItem::Land() {
    if (animator) animator->SetTrigger(LAND);
}

void MatchItem::TriggerHint() {
    if (animator) animator->SetTrigger(HINT);
}

void MatchItem::OnPointerDown(PointerEvent& event) {
    event.Use();
    if (!InputOpen()) return;
    clicked = true;
    mouseStart = TouchWorldPoint(event);
    // A squash and a tick under the finger: the piece heard it.
    if (Object* art = Host().Find("Art/Picture")) {
        Tweens::Kill(*art, true);  // a punch still going ends at rest, so the size never drifts
        const Vec3 size = art->transform.LocalScale();
        // The axes go opposite ways: a picture of size 1 is punched by -0.12 across and 0.12 up.
        Tween::PunchScale(*art, Vec3{-size.x, size.y, 0} * PRESS_SQUASH, PRESS_SECONDS, 4);
    }
    kit::PlayEffect(PRESS_SOUND, 1, PRESS_VOLUME);
}

void MatchItem::OnInitializePotentialDrag(PointerEvent& event) {
    event.useDragThreshold = false;  // the swipe has its own distance, in world units
}

void MatchItem::OnBeginDrag(PointerEvent& event) {
    OnDrag(event);
}

void MatchItem::OnDrag(PointerEvent& event) {
    if (!clicked || !InputOpen()) return;
    MatchThreeController* game = MatchThreeController::Instance();
    if (!game) return;
    // Start minus present, so the signs are reversed: a finger moving right gives a negative x
    // and, below, the next column up.
    const Vec3 delta = mouseStart - TouchWorldPoint(event);
    // Too short a move leaves `clicked` set, so lifting the finger still counts as a tap.
    if (std::abs(delta.x) <= game->minSwipeAmount && std::abs(delta.y) <= game->minSwipeAmount) return;
    // Cleared before the swap, so further drag events and the release of this press do nothing.
    clicked = false;
    int column = column_, row = row_;
    if (std::abs(delta.x) > std::abs(delta.y))
        column += delta.x > 0 ? -1 : 1;
    else
        row += delta.y > 0 ? -1 : 1;
    // A swipe over the edge finds no neighbour and passes null, which SwitchItem turns away.
    game->SwitchItem(this, game->GetItemForPosition(column, row));
}

void MatchItem::OnPointerUp(PointerEvent& /*event*/) {
    if (!clicked) return;
    clicked = false;
    if (MatchThreeController* game = MatchThreeController::Instance()) game->SelectItem(this);
}

}  // namespace knickets::match_three
