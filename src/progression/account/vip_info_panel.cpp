/*
 * Fills the title and body from localized terms; a term without a translation gives an empty text.
 */
#include "progression/account/vip_info_panel.hpp"

#include "framework/localization/localization.hpp"

namespace knickets {

void VIPInfoPanel::SetCopyText() {
    if (titleText) titleText->SetText(Localization::Get(TITLE_TERM).value_or(""));
    if (bodyText) bodyText->SetText(Localization::Get(BODY_TERM).value_or(""));
}

}  // namespace knickets
