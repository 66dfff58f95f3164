#pragma once
// A rich text that mirrors its words into a second text, which screens style on their own (a shop cell
// shows the copy smaller). The copy follows whenever the text is laid out again.
#include "engine/core/ref.hpp"
#include "engine/text/text.hpp"

namespace knickets {

class RichTextProxy : public engine::Text {
public:
    engine::Ref<engine::Text> child;

    engine::Text* Child() const { return child.Get(); }
    void LateUpdate() override;
};

}  // namespace knickets
