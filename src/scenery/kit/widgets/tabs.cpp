/*
 * Builds a strip of tabs over a stack of pages and switches between them. Tabs makes one button
 * and one page for each look, and a tap calls Select, which shows the chosen page, repaints the
 * tabs and then raises OnSelected. The lists tabs, pages and tones run in parallel, so an index
 * must mean the same entry in all three.
 */
#include "scenery/kit/widgets/tabs.hpp"

#include "engine/text/text.hpp"
#include "engine/ui/layout_element.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_image.hpp"
#include "scenery/kit/widgets/buttons.hpp"
#include "scenery/kit/widgets/element.hpp"
#include "scenery/kit/widgets/layout.hpp"
#include "scenery/kit/widgets/words.hpp"

namespace knickets::kit {

using namespace engine;

namespace {
constexpr float TAB_WIDTH = 240;  // interface units; longer words widen a tab
constexpr float LIT_OUTLINE = 3.5f;
}  // namespace

void TabStrip::Select(int index) {
    // Choosing the page already shown stops here too, so OnSelected is raised only for a change.
    if (index < 0 || index >= static_cast<int>(pages.size()) || index == selected_) return;
    selected_ = index;
    for (int i = 0; i < static_cast<int>(pages.size()); ++i) {
        const bool chosen = i == index;
        if (Object* page = pages[i].Get()) page->SetActive(chosen);
        if (Object* tab = tabs[i].Get()) {
            const ToneColours& tone = Colours(tones[i]);
            // Colours are baked into an element's mesh, so each change asks for a new one.
            auto& face = *tab->Find("Face")->Get<UiImage>();
            face.color = chosen ? tone.main : tone.tint;
            face.SetDirty();
            tab->Find("Gloss")->SetActive(chosen);
            if (Object* label = tab->Find("Label")) {
                // Lit, it reads like the other buttons; pale, its words take the tone's shade.
                Text& words = *label->Get<Text>();
                words.color = chosen ? Paper() : tone.shade;
                words.outlineWidth = chosen ? LIT_OUTLINE : 0;
                words.SetDirty();
            }
        }
    }
    // Raised last, so listeners find the pages switched and Selected() already up to date.
    OnSelected(index);
}

TabStrip& Tabs(Object& parent, const std::vector<TabLook>& looks, Vec2 pageSize) {
    Object& root = Column(parent, GAP / 2);
    auto& strip = root.Add<TabStrip>();
    Object& row = Row(root);
    Object& pages = Element(root, "Pages", pageSize).Host();
    for (const TabLook& look : looks) {
        BetterButton& tab = PillButton(row, "Tab", look.term, look.tone, TAB_WIDTH);
        // Taken before the push_back below, so the first tab gets 0, the index of its own page.
        const int index = static_cast<int>(strip.tabs.size());
        Ref<TabStrip> self(strip);
        tab.OnClickHandler().Add([self, index] {
            if (self) self->Select(index);
        });
        strip.tabs.push_back(tab.Host());
        strip.tones.push_back(look.tone);
        RectTransform& page = Element(pages, "Page", {0, 0});
        page.Stretch();
        strip.pages.push_back(page.Host());
    }
    // selected_ starts at -1, so 0 counts as a change and the other pages are hidden. With no
    // looks, 0 is out of range and selected_ stays -1.
    strip.Select(0);
    return strip;
}

}  // namespace knickets::kit
