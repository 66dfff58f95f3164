/*
 * Binds words to a term and keeps their rectangle measured to them as the language changes.
 * FollowTerm adds a Localize to the words' object and, when asked to fit, a TermFit whose Refit
 * runs on the Localize's Written signal.
 */
#include "scenery/kit/widgets/term_words.hpp"

#include <cmath>

#include "engine/scene/object.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/layout_element.hpp"
#include "engine/ui/rect_transform.hpp"
#include "framework/localization/localization.hpp"
#include "framework/localization/localize.hpp"

namespace knickets::kit {

using namespace engine;

namespace {
constexpr float SMALLEST_SHARE = 0.5f;  // of the words' size, for a long translation in little room
constexpr float FIT_SLACK = 0.5f;       // interface units: a width this close is the one we gave
}  // namespace

void TermFit::Refit() {
    Text* words = Host().Get<Text>();
    RectTransform* rect = Host().Get<RectTransform>();
    // A width more than the slack away from fitted_ was set by other code, so it is left alone.
    if (!words || !rect || std::abs(rect->sizeDelta.x - fitted_) > FIT_SLACK) return;
    // Back to the full size before measuring, or a short translation after a long one would stay
    // small.
    if (shrunk_) {
        words->autoSize = false;
        words->fontSize = baseSize_;
    }
    float width = words->PreferredSize().x + 2 * words->outlineWidth;
    // With a room of 200, words 260 wide are squeezed into 200 and words 150 wide keep 150; a room
    // of 0 sets no limit.
    shrunk_ = room > 0 && width > room;
    if (shrunk_) {
        words->autoSize = true;
        words->maxSize = baseSize_;
        words->minSize = baseSize_ * SMALLEST_SHARE;
        width = room;
    }
    rect->sizeDelta.x = width;
    if (auto* element = Host().Get<LayoutElement>();
        element && std::abs(element->preferredWidth - fitted_) <= FIT_SLACK)
        element->preferredWidth = width;
    fitted_ = width;
}

void FollowTerm(Text& words, const std::string& term, bool fits) {
    if (term.empty()) return;
    Object& host = words.Host();
    auto& localize = host.Add<Localize>(term);
    localize.YieldToWrittenText(words.text);
    if (!fits) return;
    auto& fit = host.Add<TermFit>();
    fit.baseSize_ = words.fontSize;
    // Left at -1, fitted_ would not match the built width, and Refit would take that width for
    // someone else's.
    if (auto* rect = host.Get<RectTransform>()) fit.fitted_ = rect->sizeDelta.x;
    localize.Written().Add(fit, &TermFit::Refit);
}

bool ShowAndFollowTerm(Text& words, const std::string& term) {
    if (!Localization::Table().Find(term)) return false;
    words.SetText(Localization::Get(term).value_or(""));
    FollowTerm(words, term, false);
    return true;
}

}  // namespace knickets::kit
