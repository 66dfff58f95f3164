#include "framework/ui/field_text.hpp"

namespace knickets {

void FieldText::Start() {
    if (!field || !text) return;
    field->measure = [words = text](const std::string& shown, int index) -> float {
        if (!words) return float(index) * engine::InputField::EVEN_CHARACTER_WIDTH;
        // Nothing typed yet: the caret stands where the hint starts, and the hint stays.
        if (shown.empty()) return words->CaretAt(0).baseline.x;
        if (words->text != shown) words->SetText(shown);
        return words->CaretAt(size_t(index)).baseline.x;
    };
}

void FieldText::LateUpdate() {
    if (!field || !text) return;
    // The hint stays while typing starts, as an on-screen keyboard keeps the field focused all along.
    const bool hint = field->Text().empty();
    // Measuring the caret writes the typed text in, so compare with what the element holds now.
    const std::string wanted = hint ? placeholder : field->ShownText();
    text->color = hint ? placeholderColor : textColor;
    if (text->text != wanted) text->SetText(wanted);
}

}  // namespace knickets
