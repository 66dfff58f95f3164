// The desktop's store sheet: the test store's own heading on the ribbon, what is being bought and its
// price, and the two answers. It comes over everything, the grown-ups' gate included.
#include "engine/text/text.hpp"
#include "engine/ui/layout_element.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_image.hpp"
#include "framework/purchases/test_store_sheet.hpp"
#include "scenery/kit/widgets/buttons.hpp"
#include "scenery/kit/widgets/element.hpp"
#include "scenery/kit/widgets/layout.hpp"
#include "scenery/kit/widgets/popup.hpp"
#include "scenery/kit/widgets/words.hpp"
#include "scenery/panels/panel_table.hpp"
#include "scenery/panels/store_panel_builders.hpp"

namespace knickets::scenery {

using namespace engine;

namespace {
constexpr Vec2 SHEET_CARD{760, 400};
constexpr float SHEET_PRODUCT_SIZE = 44;
constexpr float SHEET_PRICE_SIZE = 64;
constexpr float SHEET_ANSWER_WIDTH = 240;
constexpr Vec2 SHEET_NOTE{SHEET_CARD.x - 100, 76};  // two lines, should a language need them
}  // namespace

TestStoreSheet& BuildTestStoreSheet(Object& canvas) {
    auto [sheet, card] = kit::Popup<TestStoreSheet>(canvas, "TestStoreSheet/Title", kit::Tone::Sky, SHEET_CARD);
    ApplyPanelFlags(sheet);
    sheet.titleText = card.Find("Ribbon")->GetInChildren<Text>(true);
    sheet.productText = kit::Words(card, "Product", "", SHEET_PRODUCT_SIZE, kit::Ink(), 0);
    Object& price = kit::Row(card, kit::GAP / 2);
    price.name = "Price";
    sheet.priceText = kit::Words(price, "Amount", "", SHEET_PRICE_SIZE, kit::Colours(kit::Tone::Sky).shade, 0);
    kit::Paragraph(card, "TestStoreSheet/NothingCharged", SHEET_NOTE);

    Object& footer = kit::Footer(card);
    footer.name = "Footer";
    kit::PillButton(footer, "Cancel", "TestStoreSheet/Cancel", kit::Tone::Peach, SHEET_ANSWER_WIDTH)
        .OnClickHandler()
        .Add(sheet, &TestStoreSheet::Cancel);
    kit::PillButton(footer, "Buy", "TestStoreSheet/Buy", kit::Tone::Mint, SHEET_ANSWER_WIDTH, "tick")
        .OnClickHandler()
        .Add(sheet, &TestStoreSheet::Buy);
    return sheet;
}

}  // namespace knickets::scenery
