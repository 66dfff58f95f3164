/*
 * Fills one offer cell and keeps its words in the player's language. Initialise copies the offer's
 * texts into the cell, switches the cell and its picture on, and hands the product to the
 * controller and the buy button. The texts stay in the cell because OnShow calls
 * ApplyTitleDescription again, which picks the pair for the language current at that moment.
 */
#include "economy/store/iap_special.hpp"

#include "economy/store/iap_button.hpp"
#include "economy/store/iap_controller.hpp"
#include "engine/scene/object.hpp"
#include "engine/text/text.hpp"
#include "framework/localization/localization.hpp"

namespace knickets {

namespace {

void LimitSize(const engine::Ref<engine::Text>& label) {
    if (!label) return;
    label->maxSize = IAPSpecial::MAX_FONT_SIZE;
    // The plain copy that stands in for the rich text in some languages.
    for (engine::Text* child : label->Host().GetAllInChildren<engine::Text>(true))
        child->maxSize = IAPSpecial::MAX_FONT_SIZE;
}

}  // namespace

void IAPSpecial::Initialise(const Special& data) {
    // The active flag is also what the specials page counts as a shown cell, so a cell that never
    // gets an offer must start switched off.
    Host().SetActive(true);
    if (quantityLabel) quantityLabel->SetText(std::to_string(data.amount));
    // At most one picture stays on: an offer of Keys turns key on and gem and box off, and a type
    // outside these three shows none.
    if (gem) gem->SetActive(data.giftType == GiftType::Gems);
    if (key) key->SetActive(data.giftType == GiftType::Keys);
    if (box) box->SetActive(data.giftType == GiftType::Boxes);
    titleEnglish = data.titleEnglish;
    titleSpanish = data.titleSpanish;
    titleJapanese = data.titleJapanese;
    titleChinese = data.titleChinese;
    descriptionEnglish = data.descriptionEnglish;
    descriptionSpanish = data.descriptionSpanish;
    descriptionJapanese = data.descriptionJapanese;
    descriptionChinese = data.descriptionChinese;
    ApplyTitleDescription();
    if (IAPController* controller = IAPController::Instance())
        controller->SetupSpecial(data.friendlyID, data.giftType, data.amount);
    if (iapButton)
        iapButton->Initialise(data.friendlyID, data.giftType, data.amount, 0, 0, data.teamName, data.season,
                              data.rarity);
}

void IAPSpecial::ApplyTitleDescription() {
    const std::string& language = Localization::CurrentLanguage();
    const std::string* title = nullptr;
    const std::string* description = nullptr;
    if (language == "English") title = &titleEnglish, description = &descriptionEnglish;
    if (language == "Spanish") title = &titleSpanish, description = &descriptionSpanish;
    if (language == "Japanese") title = &titleJapanese, description = &descriptionJapanese;
    if (language == "Chinese") title = &titleChinese, description = &descriptionChinese;
    // Title and description are chosen in pairs, so a title that is set means the description is
    // set too.
    if (!title) return;  // another language keeps the cell's own words
    if (titleLabel) titleLabel->SetText(*title);
    if (descriptionLabel) descriptionLabel->SetText(*description);
}

void IAPSpecial::OnShow() {
    ApplyTitleDescription();
    LimitSize(quantityLabel);
    LimitSize(descriptionLabel);
    LimitSize(titleLabel);
}

}  // namespace knickets
