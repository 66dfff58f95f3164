#pragma once
// The older long list of every figure, team after team, laid out by hand: each group stands below the
// last, five figures to a row.
#include <functional>
#include <vector>

#include "economy/collection/knicket.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class Object;
class ScrollRect;
class Scrollbar;
}  // namespace engine

namespace knickets {

class MyKnicketListRow;
class MyKnicketListTeam;
class UI_Buy_Knicket;
class UI_View_Knicket;

class MyKnicketListManager : public engine::Component {
public:
    static constexpr int LIST_TOP_MARGIN = 100;
    static constexpr int GAP_BETWEEN_ROWS = 100;
    static constexpr int ITEMS_PER_ROW = 5;
    /// Share of the way to the target covered per second of scrolling, times the frame time.
    static constexpr float SCROLL_SPEED = 6;

    engine::Ref<UI_View_Knicket> knicketView;
    engine::Ref<UI_Buy_Knicket> buyKnicketView;
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::Scrollbar> scrollBar;
    std::function<MyKnicketListTeam&(engine::Object& parent)> teamPrefab;
    std::function<MyKnicketListRow&(engine::Object& parent)> rowPrefab;
    std::vector<engine::Ref<MyKnicketListTeam>> teams;
    float maxScrollY = 0;
    bool fillingList = false;
    bool filled = false;

    void FillList();
    void ScrollToRect(MyKnicketListTeam* group, MyKnicketListRow* row);
    void ScrollToSelectedKnicket(const Knicket& knicket);
    void ScrollToNextTeam();
    void ScrollToPreviousTeam();
    void UpdateList();

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Fill();
    engine::Routine ScrollTo(engine::Ref<MyKnicketListTeam> group, engine::Ref<MyKnicketListRow> row);
    engine::Routine ScrollToSelected(Knicket knicket);
    void ScrollDefaults();

    engine::RoutineHandle scrolling_;
};

}  // namespace knickets
