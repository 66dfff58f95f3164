/*
 * Walks the tree and, where an object holds both a text and a localizer, sets the secondary term
 * to its present value again to have the font reapplied, logging only when the font name differs
 * afterwards.
 */
#include "framework/localization/font_updater.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/object.hpp"
#include "engine/text/text.hpp"
#include "framework/localization/localize.hpp"

namespace knickets {

void FontUpdater::UpdateFonts(engine::Object& root) {
    root.Walk(true, [](const engine::Object& object) {
        engine::Text* text = object.Get<engine::Text>();
        Localize* localize = object.Get<Localize>();
        if (text && localize) {
            const std::string before = text->font;
            localize->SetSecondaryTerm(localize->SecondaryTerm());
            if (text->font != before) engine::Log::Info("Fixed font");
        }
        return true;
    });
}

}  // namespace knickets
