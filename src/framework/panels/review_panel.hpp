#pragma once
// A prompt to review the game in its store.
#include "framework/panels/panel.hpp"

namespace knickets {

class ReviewPanel : public Panel {
public:
    /// Opens nothing: the game has no store page to send a child to.
    void Review() {}
    void ReviewSuccess() { Close(); }
};

}  // namespace knickets
