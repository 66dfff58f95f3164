#pragma once
// A drop-down list made of a scroll view: a button opens and closes it, and each entry's own button
// picks it. The chosen entry's words are copied onto the closed drop-down, in the entry's own look.
#include "engine/core/ref.hpp"
#include "engine/core/signal.hpp"
#include "engine/scene/component.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/scroll_rect.hpp"

namespace knickets {

class UI_CustomDropDown : public engine::Component {
public:
    engine::Ref<engine::ScrollRect> scrollView;
    engine::Ref<engine::Object> scrollViewContent;  // its children are the entries, in order
    engine::Ref<engine::Text> currentSelection_rich;
    engine::Ref<engine::Text> currentSelection_basic;
    /// Raised with the index of the entry picked.
    engine::Signal<int> callback;
    bool viewOpen = false;

    void OnClick();
    /// Shows the list from its top.
    void OpenScrollView();
    void CloseScrollView();
    /// Picks entry `index`: shows it as chosen, closes the list and raises `callback`. An index past
    /// the last entry does nothing.
    void SetSelectedItem(int index);
    /// Shows entry `index` as chosen without raising anything, for showing what is already in use.
    bool ShowSelectedItem(int index);

    /// Shows the language in use; it raises nothing, as picking the same language again would still
    /// count as a change for those who listen.
    void OnEnable() override;
};

}  // namespace knickets
