#pragma once
// Typing for small hands: a white box that shows what is typed (or a pale hint), with a blinking
// caret, and a keyboard of big keys under it. The real keyboard types into the box as well.
//
//   engine::InputField& code = kit::TextBox(card, "Code", "Newsletter/VerificationPlaceholder", 420);
//   kit::Keyboard(card, code, kit::Keys::Digits);
#include <string>

#include "engine/ui/input_field.hpp"

namespace engine {
class Object;
}

namespace knickets {
class OnScreenKeyboard;
class OptionPicker;
}  // namespace knickets

namespace knickets::kit {

inline constexpr float TEXT_BOX_HEIGHT = 72;
inline constexpr float KEY_SIZE = 60;  // a key, in interface units at 1280x720

enum class Keys {
    Letters,  // letters and digits, for names and codes
    Email,    // letters, digits and what an address needs
    Digits,
};

/// A box `width` wide that takes text; `hintTerm` shows while it is empty.
engine::InputField& TextBox(engine::Object& parent, const std::string& name, const std::string& hintTerm, float width,
                            engine::InputField::ContentType type = engine::InputField::ContentType::Standard);
/// Big keys typing into `target`; OnScreenKeyboard::Serve adds more boxes.
OnScreenKeyboard& Keyboard(engine::Object& parent, engine::InputField& target, Keys keys);
/// Two arrows round the words of the chosen option, `width` wide in all.
OptionPicker& Picker(engine::Object& parent, const std::string& name, float width);

}  // namespace knickets::kit
