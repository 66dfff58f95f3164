/*
 * Pushes its words to the child after its own late update, skipping equal text.
 */
#include "framework/localization/rich_text_proxy.hpp"

namespace knickets {

void RichTextProxy::LateUpdate() {
    engine::Text::LateUpdate();
    if (engine::Text* copy = child.Get(); copy && copy->text != text) copy->SetText(text);
}

}  // namespace knickets
