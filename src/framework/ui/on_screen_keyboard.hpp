#pragma once
// Big keys for small fingers: each press types one character into the field last typed into, or takes
// the last one away. It writes at the end of the field, as a child types, through the field's own
// filter and length limit, and leaves the field ready for the next key.
#include <string>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/scene/component.hpp"
#include "engine/ui/input_field.hpp"

namespace knickets {

class OnScreenKeyboard : public engine::Component {
public:
    static constexpr const char* BACKSPACE = "\b";

    /// The fields it serves; the first is typed into until another is tapped.
    std::vector<engine::Ref<engine::InputField>> fields;
    engine::Ref<engine::InputField> target;

    void Serve(engine::InputField& field);
    void Update() override;

    /// One key: a character (UTF-8) or BACKSPACE.
    void Press(const std::string& key);
    /// The text without its last character, counting characters rather than bytes.
    static std::string WithoutLast(const std::string& text);
};

}  // namespace knickets
