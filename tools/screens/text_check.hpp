#pragma once
// Reads every text on the screen as a player would see it and lists what looks broken: words that run
// out of their box or off the screen, words cut short or broken in two, a term key shown raw, English
// left on a screen in another language, and characters that no font can draw (they would show as boxes).
// Words that spill off the picture they lie on (a button, a tab), buttons and pop-up ribbons that the
// screen's edge cuts, and buttons of one pop-up that lie over each other are listed with them.
#include <string>
#include <vector>

namespace screens {

struct TextFault {
    // "overflow", "spills", "cut", "broken word", "off screen", "raw key", "absent term", "untranslated",
    // "no glyph", "cut off" (a button or a ribbon), "overlap" (two buttons)
    std::string kind;
    std::string where;  // the text's object path, from its canvas
    std::string text;
    std::string detail;
};

/// Faults of the texts that show now, and the terms looked up in vain since the last call (which it then
/// forgets, so that each is blamed on the screen that asked for it). Texts inside a scrolling mask are
/// only checked against their box.
std::vector<TextFault> FindTextFaults();

/// One line per fault, for a log or a test message.
std::string Describe(const std::vector<TextFault>& faults);

}  // namespace screens
