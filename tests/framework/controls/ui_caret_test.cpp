// The caret picture follows the field's insertion point along the drawn characters, and stays put when
// the point lies past what is drawn.
#include "framework/controls/ui_caret.hpp"

#include "engine/text/text.hpp"
#include "engine/ui/ui_fixture.hpp"

using namespace knickets;

class UiCaretTest : public UiTest {};

// The caret is given the field and a picture but not the label, and must take its place from the
// label's drawn glyphs.
TEST_F(UiCaretTest, FollowsTheInsertionPointAlongTheDrawnCharacters) {
    engine::Canvas& canvas = MakeCanvas();
    engine::Object& fieldObject = Box(canvas, "Field", {0, 0}, {400, 80}).Host();
    auto& field = fieldObject.Add<engine::InputField>();
    auto& text = Box(fieldObject, "Text", {0, 0}, {400, 80}, false).Host().Add<engine::Text>();
    text.rich = false;
    field.SetText("abcd");
    // The label is filled by hand, so the drawn characters match the field's whether or not the
    // field passes its text on.
    text.SetText("abcd");
    engine::Object& caretPicture = Box(fieldObject, "Caret", {0, 0}, {4, 40}, false).Host();
    // A height other than zero, so that a one-line caret which wrote y as well as x would be
    // noticed.
    caretPicture.Get<engine::RectTransform>()->anchoredPosition = {0, 7};

    auto& caret = fieldObject.Add<UI_Caret>();
    caret.inputField = field;
    caret.caretObject = caretPicture;
    caret.singleLine = true;
    field.SetCaretPosition(2);
    RunFrames(1);
    const float atTwo = caretPicture.Get<engine::RectTransform>()->anchoredPosition.x;
    // Insertion point 2 lies before the third character, so the caret stands at the pen position
    // of glyph 2, the "c".
    EXPECT_FLOAT_EQ(atTwo, text.Glyphs()[2].pen.x);
    EXPECT_FLOAT_EQ(caretPicture.Get<engine::RectTransform>()->anchoredPosition.y, 7)
        << "a one-line caret keeps its height";
    EXPECT_GT(caret.GetTextWidth(), 0);

    field.SetCaretPosition(1);
    RunFrames(1);
    EXPECT_LT(caretPicture.Get<engine::RectTransform>()->anchoredPosition.x, atTwo);

    const float before = caretPicture.Get<engine::RectTransform>()->anchoredPosition.x;
    // "abcd" has glyphs 0 to 3, so point 4 has none to stand at. The caret keeps the place it had
    // at point 1 and does not jump to either end.
    field.SetCaretPosition(4);  // after the last character drawn
    RunFrames(1);
    EXPECT_FLOAT_EQ(caretPicture.Get<engine::RectTransform>()->anchoredPosition.x, before);
}
