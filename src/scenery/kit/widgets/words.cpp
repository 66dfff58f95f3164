/*
 * Makes the text objects of the interface. One Words overload looks a term up, and the other
 * builds a centred, single-line Text with a measured rectangle and a matching LayoutElement.
 * Title, Label and Paragraph chain the two and then call FollowTerm, so their words change with
 * the language; text built by Words alone is bound to no term.
 */
#include "scenery/kit/widgets/words.hpp"

#include "engine/scene/object.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/layout_element.hpp"
#include "engine/ui/rect_transform.hpp"
#include "framework/core/qf_log.hpp"
#include "framework/localization/localization.hpp"
#include "scenery/kit/palette.hpp"
#include "scenery/kit/widgets/term_words.hpp"

namespace knickets::kit {

using namespace engine;

namespace {
constexpr float TITLE_OUTLINE = 0.12f;  // of the font size
constexpr float LABEL_OUTLINE = 0.1f;
constexpr float LINE_HEIGHT = 1.3f;  // of the font size: room for the outline

/// An object name from a term: its last part, as "PausePanel/Title" is the title of the pause panel.
std::string NameOf(const std::string& term) {
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole term becomes the
    // name.
    return term.substr(term.rfind('/') + 1);
}
}  // namespace

std::string Words(const std::string& term) {
    if (std::optional<std::string> found = Localization::Get(term)) return *found;
    QFLog::LogError("no words for the term " + term);
    return "";
}

Text& Words(Object& parent, const std::string& name, const std::string& text, float size, Color colour, float outline) {
    Object& host = parent.AddChild(name);
    auto& rect = host.Add<RectTransform>();
    auto& words = host.Add<Text>();
    words.fontSize = size;
    words.alignment = TextAlign::Center;
    words.wrap = false;
    words.color = colour;
    words.outlineWidth = outline;
    words.outlineColor = Ink();
    words.raycastTarget = false;
    words.SetText(text);
    // Measured once the font size and the words are set. Words 200 wide with an outline of 5 get a
    // width of 210, while the height comes from the font size alone: 56 gives 72.8.
    const Vec2 preferred = words.PreferredSize();
    rect.sizeDelta = {preferred.x + 2 * outline, size * LINE_HEIGHT};
    auto& element = host.Add<LayoutElement>();
    element.preferredWidth = rect.sizeDelta.x;
    element.preferredHeight = rect.sizeDelta.y;
    return words;
}

Text& Paragraph(Object& parent, const std::string& term, Vec2 size, float fontSize) {
    Text& words = Words(parent, NameOf(term), Words(term), fontSize, Ink(), 0);
    words.wrap = true;
    words.Host().Get<RectTransform>()->sizeDelta = size;
    // The element still holds the width of the words on one line, so it needs the given size as
    // well as the rectangle.
    auto* element = words.Host().Get<LayoutElement>();
    element->preferredWidth = size.x;
    element->preferredHeight = size.y;
    FollowTerm(words, term, false);  // it wraps inside the size it was given
    return words;
}

Text& Title(Object& parent, const std::string& term, float size) {
    // The inner Words finds the text and the outer one builds the object. At size 56 the outline
    // is 6.72.
    Text& words = Words(parent, NameOf(term), Words(term), size, Paper(), size * TITLE_OUTLINE);
    FollowTerm(words, term);
    return words;
}

Text& Label(Object& parent, const std::string& term, float size, bool overPicture) {
    Text& words = overPicture ? Words(parent, NameOf(term), Words(term), size, Paper(), size * LABEL_OUTLINE)
                              : Words(parent, NameOf(term), Words(term), size, Ink(), 0);
    // Fitting is on by default here, so the label is measured again when its words are rewritten.
    FollowTerm(words, term);
    return words;
}

}  // namespace knickets::kit
