/*
 * Assembles the widgets for typing and choosing: a text box, a keyboard of buttons and an option
 * picker. TextBox joins an InputField to a caret and a FieldText that show it. Keyboard builds its
 * keys from rows of characters and sends each tap through OnScreenKeyboard::Press to the field it
 * serves. Picker puts two arrows round a label and binds them to an OptionPicker.
 */
#include "scenery/kit/widgets/text_entry.hpp"

#include <vector>

#include "engine/scene/object.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/layout_element.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_image.hpp"
#include "framework/ui/field_text.hpp"
#include "framework/ui/on_screen_keyboard.hpp"
#include "framework/ui/option_picker.hpp"
#include "scenery/kit/palette.hpp"
#include "scenery/kit/widgets/buttons.hpp"
#include "scenery/kit/widgets/element.hpp"
#include "scenery/kit/widgets/layout.hpp"
#include "scenery/kit/widgets/words.hpp"

namespace knickets::kit {

using namespace engine;

namespace {
constexpr float BOX_PADDING = 24;  // from the box's ends to the words
constexpr float BOX_FONT = 34;
constexpr float KEY_FONT = 30;
constexpr float KEY_SPACING = 8;
constexpr float PICKER_FONT = 34;

const std::vector<std::string>& RowsOf(Keys keys) {
    static const std::vector<std::string> letters = {"1234567890", "QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};
    static const std::vector<std::string> email = {"1234567890", "qwertyuiop", "asdfghjkl@", "zxcvbnm.-"};
    static const std::vector<std::string> digits = {"12345", "67890"};
    switch (keys) {
        case Keys::Letters:
            return letters;
        case Keys::Email:
            return email;
        case Keys::Digits:
            return digits;
    }
    return letters;
}

// Makes a key out of a round button: the button is built KEY_SIZE across, then its rectangle, its
// layout width and its pieces are set to `width`, and the character takes the place of the icon.
BetterButton& Key(Object& row, const std::string& name, const std::string& face, float width, Tone tone) {
    BetterButton& key = RoundButton(row, name, "", tone, KEY_SIZE);
    RectTransform& rect = *key.Host().Get<RectTransform>();
    rect.sizeDelta.x = width;
    key.Host().Get<LayoutElement>()->preferredWidth = width;
    // The pieces grow by the difference, so they keep their own inset: a width of 90 adds 30 to
    // each, and KEY_SIZE itself adds 0.
    for (const char* part : {"Face", "Gloss"})
        if (Object* piece = key.Host().Find(part)) piece->Get<RectTransform>()->sizeDelta.x += width - KEY_SIZE;
    if (Object* icon = key.Host().Find("Icon")) icon->SetActive(false);
    // Added after the loop above, because this text is named Face too and the loop has to find the
    // button's own piece.
    Words(key.Host(), "Face", face, KEY_FONT, Paper(), KEY_FONT * 0.1f);
    return key;
}
}  // namespace

InputField& TextBox(Object& parent, const std::string& name, const std::string& hintTerm, float width,
                    InputField::ContentType type) {
    Object& box = Picture(parent, name, "pill-button", Paper(), {width, TEXT_BOX_HEIGHT}).Host();
    box.Get<UiImage>()->raycastTarget = true;  // the box takes the tap that starts typing
    box.Add<LayoutElement>().preferredWidth = width;
    box.Get<LayoutElement>()->preferredHeight = TEXT_BOX_HEIGHT;
    auto& field = box.Add<InputField>();
    field.contentType = type;

    Object& words = box.AddChild("Text");
    auto& wordsRect = words.Add<RectTransform>();
    wordsRect.Stretch();
    // On a stretched rectangle sizeDelta is the difference from the parent, so -48 leaves 24 free
    // at each end.
    wordsRect.sizeDelta = {-2 * BOX_PADDING, 0};
    auto& text = words.Add<Text>();
    text.fontSize = BOX_FONT;
    text.alignment = TextAlign::Left;
    text.wrap = false;
    text.rich = false;  // what is typed is shown as typed, tags and all
    // The words and the caret are stretched over the whole box, so both let taps through to it.
    text.raycastTarget = false;

    Object& caretHost = box.AddChild("Caret");
    caretHost.Add<RectTransform>().Stretch();
    auto& caret = caretHost.Add<InputCaret>();
    caret.field = field;
    caret.color = Ink();
    caret.caretWidth = 3;
    caret.raycastTarget = false;

    auto& shown = box.Add<FieldText>();
    shown.field = field;
    shown.text = text;
    // Words logs an error for a term it cannot find, so a box without a hint skips the lookup.
    shown.placeholder = hintTerm.empty() ? "" : Words(hintTerm);
    shown.textColor = Ink();
    shown.placeholderColor = Ink().WithAlpha(0.4f);
    return field;
}

OnScreenKeyboard& Keyboard(Object& parent, InputField& target, Keys keys) {
    Object& column = Column(parent, KEY_SPACING);
    column.name = "Keyboard";
    auto& keyboard = column.Add<OnScreenKeyboard>();
    keyboard.Serve(target);
    const std::vector<std::string>& rows = RowsOf(keys);
    for (size_t r = 0; r < rows.size(); ++r) {
        Object& row = Row(column, KEY_SPACING);
        // This steps through single chars, so the rows may hold only characters of one byte.
        for (const char c : rows[r]) {
            const std::string face(1, c);
            // The first row is Lemon and the others Sky. The handler copies `face`, which is gone
            // after this turn of the loop.
            Key(row, "Key" + face, face, KEY_SIZE, r == 0 ? Tone::Lemon : Tone::Sky)
                .OnClickHandler()
                .Add(keyboard, [&keyboard, face] { keyboard.Press(face); });
        }
        // Backspace joins the end of the last row: under Letters that row has eight keys, seven
        // letters and this one.
        if (r + 1 == rows.size())
            Key(row, "KeyBack", "<", KEY_SIZE, Tone::Peach).OnClickHandler().Add(keyboard, [&keyboard] {
                keyboard.Press(OnScreenKeyboard::BACKSPACE);
            });
    }
    return keyboard;
}

OptionPicker& Picker(Object& parent, const std::string& name, float width) {
    Object& row = Row(parent);
    row.name = name;
    auto& picker = row.Add<OptionPicker>();
    RoundButton(row, "Previous", "back", Tone::Sky).OnClickHandler().Add(picker, &OptionPicker::Previous);
    // The choice gets what is left of `width` after two round buttons and two gaps, so a width
    // smaller than those would turn negative.
    Object& slot =
        Picture(row, "Choice", "pill-button", Paper(), {width - 2 * (ROUND_BUTTON_SIZE + GAP), TEXT_BOX_HEIGHT}).Host();
    slot.Add<LayoutElement>().preferredWidth = width - 2 * (ROUND_BUTTON_SIZE + GAP);
    slot.Get<LayoutElement>()->preferredHeight = TEXT_BOX_HEIGHT;
    picker.label = &Words(slot, "Text", "", PICKER_FONT, Ink(), 0);
    picker.label->Host().Get<RectTransform>()->Stretch();
    // Words gave the label a LayoutElement with sizes of its own; with layout ignored, Stretch
    // alone decides its rectangle.
    picker.label->Host().Get<LayoutElement>()->ignoreLayout = true;
    // Uses the same picture as Previous, mirrored below by a negative x scale.
    BetterButton& next = RoundButton(row, "Next", "back", Tone::Sky);
    if (Object* icon = next.Host().Find("Icon")) icon->transform.SetLocalScale({-1, 1, 1});  // points right
    next.OnClickHandler().Add(picker, &OptionPicker::Next);
    return picker;
}

}  // namespace knickets::kit
