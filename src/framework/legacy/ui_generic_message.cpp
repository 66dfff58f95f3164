/*
 * Splits a message into pages and shows one at a time, with page and answer buttons set to match.
 * SetMessage stores the pages first and then refreshes the text, buttons and scroll position from
 * them; both SetMessageTerm forms look up the words and go through it. The page buttons change
 * currentPage and refresh the view again. Hiding the box drops the pages, so the next showing
 * needs a new message.
 */
#include "framework/legacy/ui_generic_message.hpp"

#include <cctype>

#include "engine/scene/object.hpp"
#include "engine/ui/rect_transform.hpp"
#include "framework/localization/localization.hpp"
#include "framework/purchases/qf_iap_manager.hpp"

namespace knickets {

namespace {
constexpr float PAGE_BUTTON_DIMMED = 0.5f;  // alpha of a page button that cannot be used

// Returns at least one page, even for an empty message. White space is cut only where it stands
// before a marker; spaces after a marker and at the message's end stay. The cast to unsigned char
// is needed because std::isspace is undefined for most negative values.
std::vector<std::string> SplitPages(const std::string& message) {
    std::vector<std::string> pages;
    size_t from = 0;
    while (true) {
        const size_t marker = message.find(UI_Generic_Message::PAGE_MARKER, from);
        std::string page = message.substr(from, marker == std::string::npos ? std::string::npos : marker - from);
        if (marker == std::string::npos) {
            pages.push_back(page);
            return pages;
        }
        while (!page.empty() && std::isspace(static_cast<unsigned char>(page.back()))) page.pop_back();
        pages.push_back(page);
        from = marker + std::string(UI_Generic_Message::PAGE_MARKER).size();
    }
}

// Height is given in halves of the button's own: a button 60 tall goes to y 30 for 1 and to -30
// for -1, so two such buttons lie one full height apart.
void PlaceAtHeight(engine::Object& button, float halfHeights) {
    if (auto* rect = button.Get<engine::RectTransform>()) rect->anchoredPosition.y = halfHeights * rect->Size().y / 2;
}

// The VIP id is the same one that UI_Help_Button compares purchases with.
const char* ProductOf(UI_Generic_Message::MessageType type) {
    switch (type) {
        case UI_Generic_Message::MessageType::BuyVIP:
            return "vipcode";
        case UI_Generic_Message::MessageType::BuyFashion:
            return "mystery_store";
        case UI_Generic_Message::MessageType::BuyItemHunt:
            return "party_store";
        default:
            return "";
    }
}
}  // namespace

void UI_Generic_Message::SetMessage(const std::string& message, int size, bool topLeft, bool forceEnglish,
                                    bool cancelable, MessageType messageType) {
    useEnglish = forceEnglish;
    pages = SplitPages(message);
    // Reset before ShowPage and ConfigurePageButtons read it; an index left from a longer message
    // could lie past the end.
    currentPage = 0;
    fontSize = size;
    alignTopLeft = topLeft;
    if (messageText) {
        messageText->autoSize = fontSize == -1;
        if (fontSize != -1) messageText->fontSize = static_cast<float>(fontSize);
    }
    ApplyAlignment();
    ShowPage();
    if (basicText) {
        basicText->ForceEnglish(useEnglish);
        basicText->UpdateText(fontSize);
        if (scrollRect && basicText->text) scrollRect->content = basicText->text->Host().Get<engine::RectTransform>();
    }
    ConfigurePageButtons();
    ConfigureAnswerButtons(cancelable, messageType);
    ScrollToTop();
    // The layout may still move the list, so the scroll is repeated over the next frames. An
    // inactive box starts no routine and is scrolled by OnEnable instead.
    if (Host().ActiveInHierarchy()) StartRoutine(ScrollToTopLater());
}

void UI_Generic_Message::SetMessageTerm(const std::string& messageTerm, int size, bool topLeft, bool messageHasPages,
                                        bool cancelable) {
    // A term with no translation is shown as it stands.
    SetMessage(Localization::Get(messageTerm).value_or(messageTerm), size, topLeft, messageHasPages, cancelable,
               MessageType::General);
}

void UI_Generic_Message::SetMessageTerm(const std::string& messageTerm, MessageType messageType) {
    SetMessage(Localization::Get(messageTerm).value_or(messageTerm), -1, false, false, false, messageType);
}

void UI_Generic_Message::ShowPage() {
    // The check keeps an index past the last page from reading outside the list.
    const std::string page = currentPage < static_cast<int>(pages.size()) ? pages[currentPage] : "";
    if (basicText)
        basicText->SetText(page);
    else if (messageText)
        messageText->SetText(page);
}

void UI_Generic_Message::ApplyAlignment() {
    if (messageText) messageText->alignment = alignTopLeft ? engine::TextAlign::TopLeft : engine::TextAlign::Center;
}

void UI_Generic_Message::ConfigurePageButtons() {
    const bool paged = pages.size() >= 2;
    auto configure = [&](engine::Ref<UI_Navigation_Button>& button, engine::Ref<engine::UiImage>& image, bool usable) {
        if (button) {
            button->Host().SetActive(paged);
            button->SetInteractable(usable);
        }
        if (image) image->color = engine::Color{1, 1, 1, usable ? 1.f : PAGE_BUTTON_DIMMED};
    };
    if (!paged) {
        if (backButton) backButton->Host().SetActive(false);
        if (nextButton) nextButton->Host().SetActive(false);
        return;
    }
    // At either end one button stays visible but dimmed: with three pages, back is unusable at
    // index 0 and next at index 2.
    configure(backButton, backButtonImage, currentPage > 0);
    configure(nextButton, nextButtonImage, currentPage < static_cast<int>(pages.size()) - 1);
}

void UI_Generic_Message::ConfigureAnswerButtons(bool cancelable, MessageType type) {
    const std::pair<engine::Ref<engine::Object>*, MessageType> buys[] = {
        {&buyVIPButton, MessageType::BuyVIP},
        {&buyFashionButton, MessageType::BuyFashion},
        {&buyItemHuntButton, MessageType::BuyItemHunt}};
    // At most one buy button is left on; General switches all three off.
    for (auto [button, kind] : buys)
        if (*button) (*button)->SetActive(kind == type);
    if (type == MessageType::General) {
        if (cancelButton) cancelButton->SetActive(cancelable);
        // With a cancel button, ok moves up by half its height and cancel down by half its own;
        // alone, ok sits at 0.
        if (okButton) PlaceAtHeight(*okButton, cancelable ? 1.f : 0.f);
        if (cancelButton && cancelable) PlaceAtHeight(*cancelButton, -1.f);
        return;
    }
    if (cancelButton) cancelButton->SetActive(false);
    if (okButton) PlaceAtHeight(*okButton, -1.f);
    // General has returned above, so the last choice can only be BuyItemHunt.
    engine::Ref<engine::Text>& price =
        type == MessageType::BuyVIP ? buyVIPText : (type == MessageType::BuyFashion ? buyFashionText : buyItemHuntText);
    if (price) price->SetText(QFIAPManager::GetPriceForItem(ProductOf(type), false));
}

void UI_Generic_Message::ScrollToTop() {
    if (scrollRect) scrollRect->SetVerticalNormalizedPosition(1);
}

engine::Routine UI_Generic_Message::ScrollToTopLater() {
    // The layout settles over the next frames; the list is put back at its top as it does.
    co_await engine::wait::NextFrame{};
    co_await engine::wait::NextFrame{};
    ScrollToTop();
    co_await engine::wait::NextFrame{};
    ScrollToTop();
}

void UI_Generic_Message::NextButtonPressed() {
    // Stops at the last page, and also when OnDisable has emptied the list.
    if (currentPage + 1 >= static_cast<int>(pages.size())) return;
    ++currentPage;
    ShowPage();
    if (basicText) basicText->UpdateText(-1);
    ConfigurePageButtons();
    ScrollToTop();
}

void UI_Generic_Message::PreviousButtonPressed() {
    if (currentPage <= 0) return;
    --currentPage;
    ShowPage();
    if (basicText) basicText->UpdateText(-1);
    ConfigurePageButtons();
    ScrollToTop();
}

void UI_Generic_Message::OnEnable() {
    // SetMessage may have run while the box was off, so alignment and scroll position are applied
    // again.
    ApplyAlignment();
    ScrollToTop();
}

void UI_Generic_Message::OnDisable() {
    if (messageText) messageText->SetText("");
    pages.clear();
    currentPage = 0;
}

}  // namespace knickets
