#pragma once
// A caret object that follows the insertion point of a plain text field, for fields drawn with their
// own caret picture.
#include "engine/core/ref.hpp"
#include "engine/scene/component.hpp"
#include "engine/ui/input_field.hpp"

namespace engine {
class Text;
}

namespace knickets {

class UI_Caret : public engine::Component {
public:
    engine::Ref<engine::InputField> inputField;
    engine::Ref<engine::Object> caretObject;
    bool singleLine = false;  // keep the caret's height
    int caretIndex = 0;       // the character position last placed
    float textWidth = 0;      // the text's width when last placed, local units

    void SetCaretToEnd();
    void CaretPosition();
    /// The width of all characters drawn; 0 without a text.
    float GetTextWidth();

    void OnEnable() override;
    void LateUpdate() override { CaretPosition(); }

private:
    engine::Text* FieldText() const;
};

}  // namespace knickets
