/*
 * Hands the drop-down the current language's index in the table's list, so its entries must stand
 * in that same order; without a drop-down on the object, nothing happens.
 */
#include "framework/localization/set_drop_drown_language_on_open.hpp"

#include "engine/scene/object.hpp"
#include "framework/controls/ui_custom_drop_down.hpp"
#include "framework/localization/localization.hpp"

namespace knickets {

void SetDropDrownLanguageOnOpen::OnEnable() {
    auto* dropDown = Host().Get<UI_CustomDropDown>();
    if (!dropDown) return;
    const std::vector<std::string>& languages = Localization::EnabledLanguages();
    for (size_t i = 0; i < languages.size(); ++i)
        if (languages[i] == Localization::CurrentLanguage()) {
            dropDown->ShowSelectedItem(static_cast<int>(i));
            return;
        }
}

}  // namespace knickets
