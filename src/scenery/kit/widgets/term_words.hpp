#pragma once
// Words made from a term follow a change of language at once. They were measured in the language they
// were built in, so when the term's words are written again their rectangle is measured again: free
// words grow or shrink with them, and words with only so much room (on a button, on a ribbon) shrink
// to it. Code that writes other words over them takes them over; see Localize::YieldToWrittenText.
#include <string>

#include "engine/scene/component.hpp"

namespace engine {
class Text;
}

namespace knickets::kit {

class TermFit : public engine::Component {
public:
    /// Interface units the words may take across; 0: as much as they need.
    float room = 0;

    /// Measures the words again, unless code has sized their rectangle itself since the last time.
    void Refit();

private:
    friend void FollowTerm(engine::Text& words, const std::string& term, bool fits);
    float fitted_ = -1;    // the width this last gave the words
    float baseSize_ = 0;   // the size the words were made at
    bool shrunk_ = false;  // auto size was turned on here, to squeeze the words into `room`
};

/// Binds `words`, which show `term` now, to that term; `fits` measures them again at each change.
void FollowTerm(engine::Text& words, const std::string& term, bool fits = true);
/// When the table has `term`: shows its words on `words`, sized by the text's own auto size, and binds
/// them to it. Otherwise leaves the words as they are and answers false.
bool ShowAndFollowTerm(engine::Text& words, const std::string& term);

}  // namespace knickets::kit
