#pragma once
// A row of tabs over pages: tapping a tab shows its page alone and lights the tab up in its tone; the
// others wait, pale.
#include <string>
#include <vector>

#include "engine/core/signal.hpp"
#include "engine/scene/object.hpp"
#include "scenery/kit/palette.hpp"

namespace knickets::kit {

struct TabLook {
    std::string term;  // the words on the tab
    Tone tone = Tone::Pink;
};

class TabStrip : public engine::Component {
public:
    std::vector<engine::Ref<engine::Object>> tabs;
    std::vector<engine::Ref<engine::Object>> pages;
    std::vector<Tone> tones;
    engine::Signal<int> OnSelected;  // the page now shown

    int Selected() const { return selected_; }
    /// Shows page `index` alone; a tab out of range changes nothing.
    void Select(int index);
    engine::Object& Page(int index) { return *pages.at(index); }

private:
    int selected_ = -1;
};

/// Tabs under `parent` with a page of `pageSize` each, the first one shown.
TabStrip& Tabs(engine::Object& parent, const std::vector<TabLook>& looks, engine::Vec2 pageSize);

}  // namespace knickets::kit
