#pragma once
// One team's group in the book: its name, how many of it the child has, and a cell per figure.
#include <functional>
#include <string>
#include <vector>

#include "economy/collection/knicket.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class Object;
class Text;
}  // namespace engine

namespace knickets {

class MyCollectionKnicket;

class MyCollectionTeam : public engine::Component {
public:
    /// Builds one empty cell under the given parent.
    std::function<MyCollectionKnicket&(engine::Object& parent)> knicketContent;
    /// Dresses a cell for this group, whether it was just made or came from another group.
    std::function<void(MyCollectionKnicket& cell)> dressCell;
    engine::Ref<engine::Text> teamLabel;
    engine::Ref<engine::Text> teamUnlockCount;
    /// Where the cells stand; the group itself when not set.
    engine::Ref<engine::Object> cellParent;
    std::vector<engine::Ref<MyCollectionKnicket>> Knickets;

    void SetTeam(const std::string& team);
    /// Takes the last of the spare cells, or makes one, and shows the figure in it.
    void AddKnicket(const Knicket& knicket, std::vector<engine::Ref<MyCollectionKnicket>>& existingKnickets);
    void UpdateUnlockCount();
    void Refresh();
    void UnloadTeam();
    void DestroyTeam();
    MyCollectionKnicket* FindKnicket(const Knicket& knicket) const;

    const std::string& GetTeamName() const { return team_; }
    float GetYPosition() const;
    int Count() const { return static_cast<int>(Knickets.size()); }
    int CollectedCount() const { return collectedCount_; }
    bool IsShowing() const { return showing_; }

private:
    std::string team_;
    int collectedCount_ = 0;
    bool showing_ = true;
};

}  // namespace knickets
