/*
 * Places a caret object at the pen position of the glyph at the input field's caret index.
 * Enabling does it once and LateUpdate repeats it, with the last index and text width kept to skip
 * frames where neither changed. Without a text under the field nothing is placed.
 */
#include "framework/controls/ui_caret.hpp"

#include "engine/scene/object.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/rect_transform.hpp"

namespace knickets {

engine::Text* UI_Caret::FieldText() const {
    return inputField ? inputField->Host().GetInChildren<engine::Text>(true) : nullptr;
}

void UI_Caret::OnEnable() {
    if (!inputField) return;
    SetCaretToEnd();
    CaretPosition();
}

void UI_Caret::SetCaretToEnd() {
    engine::Text* text = FieldText();
    // The last glyph's index: five glyphs give 4, an empty text gives -1.
    caretIndex = text ? static_cast<int>(text->Glyphs().size()) - 1 : -1;
}

float UI_Caret::GetTextWidth() {
    engine::Text* text = FieldText();
    if (!text) return 0;
    float width = 0;
    for (const engine::PlacedChar& glyph : text->Glyphs()) width += glyph.box.width;
    return width;
}

void UI_Caret::CaretPosition() {
    engine::Text* text = FieldText();
    if (!inputField || !caretObject || !text) return;
    const float width = GetTextWidth();
    // The width is compared as well because an edit can move glyphs while the index stays the
    // same. Exact comparison works, since unchanged glyphs add up to the same float.
    if (caretIndex == inputField->CaretPosition() && width == textWidth) return;
    textWidth = width;
    caretIndex = inputField->CaretPosition();
    const auto& glyphs = text->Glyphs();
    // A caret past what is drawn (the text just shrank) stays where it was.
    if (caretIndex < 0 || caretIndex >= static_cast<int>(glyphs.size())) return;
    const engine::Vec2 pen = glyphs[caretIndex].pen;
    // Interface objects are placed by their rectangles; anything else by its transform.
    auto* caretRect = caretObject->Get<engine::RectTransform>();
    auto* textRect = text->Host().Get<engine::RectTransform>();
    const engine::Vec2 textAt =
        textRect ? textRect->anchoredPosition : engine::Vec2{text->Host().transform.LocalPosition()};
    if (caretRect) {
        caretRect->anchoredPosition.x = pen.x - textAt.x;
        if (!singleLine) caretRect->anchoredPosition.y = pen.y - textAt.y;
        return;
    }
    // Starting from the present position keeps z, and y on a single line.
    engine::Vec3 at = caretObject->transform.LocalPosition();
    at.x = pen.x - textAt.x;
    if (!singleLine) at.y = pen.y - textAt.y;
    caretObject->transform.SetLocalPosition(at);
}

}  // namespace knickets
