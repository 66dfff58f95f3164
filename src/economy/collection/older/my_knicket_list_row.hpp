#pragma once
// A row of five figures in the older long list; it shows its items on its first frame of showing.
#include <vector>

#include "economy/collection/knicket.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/component.hpp"

namespace knickets {

class MyKnicketListRowItem;
class UI_View_Knicket;
class UI_Buy_Knicket;

class MyKnicketListRow : public engine::Component {
public:
    std::vector<engine::Ref<MyKnicketListRowItem>> knicketItems;  // the template holds five
    int knicketCount = 0;
    bool showing = false;
    bool shouldCheckForShowing = false;

    void AddKnicketToRow(const Knicket& knicket, UI_View_Knicket* knicketView, UI_Buy_Knicket* buyKnicketView);
    void ShowKnickets();
    void HideKnickets();
    void RefreshKnickets();
    bool FindKnicket(const Knicket& knicket) const;

    void Update() override;
};

}  // namespace knickets
