/*
 * Holds the state of one team's group: the rows in display order, the last count written, and the
 * scene parts that are shown and hidden together.
 */
#pragma once
// One team's group in the older long list: its title and owned/total count over rows of five figures.
#include <string>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class Object;
class Text;
class UiImage;
}  // namespace engine

namespace knickets {

class BasicTextUpdater;
class MyKnicketListRow;

class MyKnicketListTeam : public engine::Component {
public:
    // The step between neighbouring rows, used both to place a row and to work out the total
    // height; the two must agree or groups overlap.
    static constexpr int ROW_HEIGHT = 500;
    static constexpr int TEAM_TOP_MARGIN = 225;
    static constexpr int TEAM_BOTTOM_MARGIN = 100;

    engine::Ref<BasicTextUpdater> teamTitle;
    engine::Ref<engine::Text> teamCount;
    std::string team;
    // A row's place follows from the list's size when it is added, so the order of adding is the
    // order on screen.
    std::vector<engine::Ref<MyKnicketListRow>> rows;
    bool showing = true;
    int collectedCount = 0;
    int totalCount = 0;
    engine::Ref<engine::UiImage> backgroundImage;
    engine::Ref<engine::Object> underlineObject;
    engine::Ref<engine::Object> countObject;

    void SetTeam(const std::string& teamName);
    void AddRowToTeam(MyKnicketListRow& row);
    float GetTotalHeight() const;
    void SetCount(int collected, int total);
    void TeamLoadComplete();
    void Refresh();
    void UnloadTeam();

    void OnDisable() override;

private:
    void ShowParts(bool show);
};

}  // namespace knickets
