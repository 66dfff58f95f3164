#pragma once
// The trophies page of the quest screen: one card per trophy, copied from the first card it holds.
#include <functional>
#include <vector>

#include "engine/core/ref.hpp"
#include "framework/panels/tab_sub_panel.hpp"

namespace engine {
class Object;
}

namespace knickets {

class TrophyCell;

class TrophySubPanel : public TabSubPanel {
public:
    // Set when the page is built.
    std::function<TrophyCell&(engine::Object& parent)> makeCell;  // another card like the first

    std::vector<engine::Ref<TrophyCell>> trophyCells;

    /// Makes one card per trophy; stays uninitialised when there is nothing to make them from.
    void Initialize() override;
    void OnShow() override;
};

}  // namespace knickets
