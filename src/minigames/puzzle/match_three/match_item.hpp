#pragma once
// A piece on the match-three board: it knows its cell, falls to where it is sent, and turns a press
// into a swipe towards a neighbour or, when the finger lifts without moving far, a tap.
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"
#include "engine/scene/component.hpp"
#include "engine/ui/pointer_event.hpp"

namespace engine {
class Animator;
}

namespace knickets::match_three {

class MatchItem : public engine::Component,
                  public engine::PointerDownHandler,
                  public engine::InitializePotentialDragHandler,
                  public engine::BeginDragHandler,
                  public engine::DragHandler,
                  public engine::PointerUpHandler {
public:
    static constexpr const char* FALL = "Fall";
    static constexpr const char* LAND = "Land";
    static constexpr const char* HINT = "Hint";
    static constexpr const char* MATCHED = "matched";

    int matchType = 0;
    bool isCoin = false;
    engine::Vec2 targetPos{0};
    engine::Ref<engine::Animator> animator;
    float fallSpeed = 10;
    bool falling = false;
    engine::Vec3 mouseStart{0};
    bool clicked = false;

    bool Destroyed() const { return destroyed_; }
    int Column() const { return column_; }
    int Row() const { return row_; }

    /// Takes cell (column, row) on the board and sets off towards it.
    void Configure(int column, int row);
    void SetTargetPosition(engine::Vec2 pos);
    void OnMatched(bool skipAnims);
    void Land();
    void TriggerHint();

    void Update() override;
    void OnPointerDown(engine::PointerEvent& event) override;
    void OnInitializePotentialDrag(engine::PointerEvent& event) override;
    void OnBeginDrag(engine::PointerEvent& event) override;
    void OnDrag(engine::PointerEvent& event) override;
    void OnPointerUp(engine::PointerEvent& event) override;

private:
    engine::Routine OnMatchedRoutine();
    static bool InputOpen();

    bool destroyed_ = false;
    int column_ = 0;
    int row_ = 0;
};

}  // namespace knickets::match_three
