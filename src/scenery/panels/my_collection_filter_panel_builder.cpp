// The book's filter: a sky pop-up with four rows, each a caption and a picker between two arrows, and
// "All again" and "Show them" across its foot.
#include "economy/book/filter_picker.hpp"
#include "economy/book/my_collection_filter_panel.hpp"
#include "engine/scene/object.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/layout_element.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_image.hpp"
#include "scenery/kit/palette.hpp"
#include "scenery/kit/widgets/buttons.hpp"
#include "scenery/kit/widgets/element.hpp"
#include "scenery/kit/widgets/layout.hpp"
#include "scenery/kit/widgets/popup.hpp"
#include "scenery/kit/widgets/words.hpp"
#include "scenery/panels/economy_panel_builders.hpp"
#include "scenery/panels/panel_table.hpp"

namespace knickets::scenery {

using namespace engine;

namespace filter_look {

// The widths of a picker row have to fit the card: 170 for the caption, 64 for an arrow, 330 for
// the choice and 64 for the other arrow, with three gaps of 14, come to 670 of the card's 760.
constexpr Vec2 CARD_SIZE{760, 500};
constexpr Vec2 CAPTION_SIZE{170, 44};
constexpr Vec2 CHOICE_SIZE{330, 60};
constexpr float ARROW_SIZE = 64;

// The parts are added in the order they stand from left to right. The FilterPicker goes on the row
// itself, and the row's name starts its children's names, so "Series" gives "SeriesPrevious",
// "SeriesChoice" and "SeriesNext".
FilterPicker& PickerRow(Object& card, const std::string& name, const std::string& captionTerm) {
    Object& row = kit::Row(card, 14);
    row.name = name;
    Text& caption = kit::Label(row, captionTerm, 30);
    caption.Host().Get<RectTransform>()->sizeDelta = CAPTION_SIZE;
    // The size is given twice: to the rectangle, and to the layout element the row reads when it
    // shares out its width. With a fixed caption width the pickers line up from row to row,
    // however long the words are.
    auto& captionSize = caption.Host().Add<LayoutElement>();
    captionSize.preferredWidth = CAPTION_SIZE.x;
    captionSize.preferredHeight = CAPTION_SIZE.y;

    BetterButton& previous = kit::RoundButton(row, name + "Previous", "back", kit::Tone::Mint, ARROW_SIZE);
    Object& choice = kit::Picture(row, name + "Choice", "pill-button", kit::Paper(), CHOICE_SIZE).Host();
    auto& choiceSize = choice.Add<LayoutElement>();
    choiceSize.preferredWidth = CHOICE_SIZE.x;
    choiceSize.preferredHeight = CHOICE_SIZE.y;
    Text& label = kit::Words(choice, "Label", "", 30, kit::Ink(), 0);
    // The label is 306 by 50 inside a choice of 330 by 60, so long words keep off the pill's
    // rounded ends.
    label.Host().Get<RectTransform>()->sizeDelta = CHOICE_SIZE - Vec2{24, 10};
    BetterButton& next = kit::RoundButton(row, name + "Next", "play", kit::Tone::Mint, ARROW_SIZE);

    auto& picker = row.Add<FilterPicker>();
    picker.label = label;
    // Both arrows call the picker on their own row, so stepping one row leaves the other three
    // alone.
    previous.OnClickHandler().Add(picker, &FilterPicker::Previous);
    next.OnClickHandler().Add(picker, &FilterPicker::Next);
    return picker;
}

}  // namespace filter_look

MyCollectionFilterPanel& BuildMyCollectionFilterPanel(Object& canvas) {
    using namespace filter_look;
    auto [panel, card] = kit::Popup<MyCollectionFilterPanel>(canvas, "FilterPanel/Header", kit::Tone::Sky, CARD_SIZE);
    // The card's parent is the pop-up's outermost object here: it takes the panel's name, and it
    // is what gets switched off at the end, once the pickers and buttons are wired.
    card.Parent()->name = "MyCollectionFilterPanel";
    panel.seriesWheel = PickerRow(card, "Series", "FilterPanel/Series");
    panel.rarityWheel = PickerRow(card, "Rarity", "FilterPanel/Rarity");
    panel.teamWheel = PickerRow(card, "Team", "FilterPanel/Team");
    panel.miscWheel = PickerRow(card, "Misc", "FilterPanel/Misc");
    Object& footer = kit::Footer(card);
    kit::PillButton(footer, "Reset", "FilterPanel/Reset", kit::Tone::Peach, 240)
        .OnClickHandler()
        .Add(panel, &MyCollectionFilterPanel::Reset);
    kit::PillButton(footer, "Apply", "FilterPanel/Apply", kit::Tone::Mint, 240)
        .OnClickHandler()
        .Add(panel, &MyCollectionFilterPanel::Apply);
    ApplyPanelFlags(panel);
    card.Parent()->SetActive(false);
    return panel;
}

}  // namespace knickets::scenery
