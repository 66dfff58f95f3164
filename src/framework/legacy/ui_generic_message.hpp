#pragma once
// The older paged message box: a message split at "<page>" into pages with back and next buttons, an
// ok button, an optional cancel, and one of three buy buttons showing the product's price.
#include <string>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/scene/component.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/ui_image.hpp"
#include "framework/legacy/ui_navigation_button.hpp"
#include "framework/localization/basic_text_updater.hpp"

namespace knickets {

class UI_Generic_Message : public engine::Component {
public:
    enum class MessageType { General = 0, BuyVIP = 1, BuyFashion = 2, BuyItemHunt = 3 };
    static constexpr const char* PAGE_MARKER = "<page>";

    engine::Ref<BasicTextUpdater> basicText;
    engine::Ref<engine::Text> messageText;
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<UI_Navigation_Button> backButton, nextButton;
    engine::Ref<engine::UiImage> backButtonImage, nextButtonImage;
    engine::Ref<engine::Object> okButton, cancelButton;
    engine::Ref<engine::Object> buyVIPButton, buyFashionButton, buyItemHuntButton;
    engine::Ref<engine::Text> buyVIPText, buyFashionText, buyItemHuntText;
    int currentPage = 0;
    std::vector<std::string> pages;
    int fontSize = -1;  // -1 sizes the words to fit
    bool alignTopLeft = false;
    bool useEnglish = false;

    void SetMessage(const std::string& message, int fontSize, bool alignTopLeft, bool forceEnglish, bool cancelable,
                    MessageType messageType);
    /// Note: the fourth flag is passed on as the force-English flag.
    void SetMessageTerm(const std::string& messageTerm, int fontSize, bool alignTopLeft, bool messageHasPages,
                        bool cancelable);
    void SetMessageTerm(const std::string& messageTerm, MessageType messageType);
    void NextButtonPressed();
    void PreviousButtonPressed();

    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowPage();
    void ApplyAlignment();
    void ConfigurePageButtons();
    void ConfigureAnswerButtons(bool cancelable, MessageType type);
    void ScrollToTop();
    engine::Routine ScrollToTopLater();
};

}  // namespace knickets
