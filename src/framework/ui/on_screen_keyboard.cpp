/*
 * Turns key presses into edits of one target field. Update follows the focus among the served
 * fields and keeps the last target when none has it, so Press still knows where to write.
 */
#include "framework/ui/on_screen_keyboard.hpp"

namespace knickets {

// For "aé", three bytes long, the loop steps back over one continuation byte and the cut drops the
// lead byte too, leaving "a".
std::string OnScreenKeyboard::WithoutLast(const std::string& text) {
    size_t end = text.size();
    while (end > 0 && (static_cast<unsigned char>(text[end - 1]) & 0xC0) == 0x80) --end;  // continuation bytes
    return end > 0 ? text.substr(0, end - 1) : std::string();
}

void OnScreenKeyboard::Serve(engine::InputField& field) {
    fields.emplace_back(&field);
    if (!target) target = &field;
}

void OnScreenKeyboard::Update() {
    for (const engine::Ref<engine::InputField>& field : fields)
        if (field && field->IsFocused()) target = field;
}

void OnScreenKeyboard::Press(const std::string& key) {
    if (!target || !target->interactable || target->readOnly) return;
    if (key == BACKSPACE)
        target->SetText(WithoutLast(target->Text()));
    else
        target->SetText(target->Text() + key);
    target->ActivateInputField();  // the caret stays where the next key goes
}

}  // namespace knickets
