#include "scenery/panels/legacy_message_builder.hpp"

#include <string>

#include "engine/scene/object.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/pointer_event_relay.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_image.hpp"
#include "framework/legacy/ui_generic_message.hpp"
#include "framework/legacy/ui_navigation_button.hpp"
#include "scenery/kit/palette.hpp"
#include "scenery/kit/widgets/buttons.hpp"
#include "scenery/kit/widgets/element.hpp"
#include "scenery/kit/widgets/words.hpp"

namespace knickets::scenery {

namespace {
constexpr engine::Vec2 MESSAGE_CARD{720, 480};
constexpr engine::Vec2 MESSAGE_WORDS{600, 200};
constexpr float MESSAGE_WORDS_Y = 90;
constexpr float MESSAGE_BUTTON = 96;
constexpr float MESSAGE_WORD_SIZE = 34;
constexpr float PAGE_BUTTON_X = 250;  // from the card's centre
constexpr float BUTTON_ROW_Y = -130;
constexpr float BUY_WIDTH = 260;
constexpr float BUY_Y = 52;  // over the row's middle, where the ok button leaves room for it
constexpr float PRICE_SIZE = 34;

struct LegacyButton {
    UI_Navigation_Button& button;
    engine::UiImage& image;
};

LegacyButton MessageButton(engine::Object& card, const std::string& name, const std::string& glyph, kit::Tone tone,
                           engine::Vec2 at) {
    engine::UiImage& body =
        kit::Picture(card, name, "round-button", kit::Colours(tone).main, engine::Vec2{MESSAGE_BUTTON});
    body.raycastTarget = true;
    kit::Place(body.Host(), at);
    engine::UiImage& mark =
        kit::Picture(body.Host(), "Glyph", glyph, kit::Paper(), engine::Vec2{MESSAGE_BUTTON * 0.5f});
    mark.raycastTarget = false;
    body.Host().Add<engine::PointerEventRelay>();
    return {body.Host().Add<UI_Navigation_Button>(), mark};
}
}  // namespace

UI_Generic_Message& BuildLegacyMessage(engine::Object& canvas) {
    engine::UiImage& card = kit::Picture(canvas, "GenericMessage", "card", kit::Paper(), MESSAGE_CARD);
    card.raycastTarget = true;
    engine::Object& host = card.Host();
    engine::Text& words = kit::Words(host, "Message", "", MESSAGE_WORD_SIZE, kit::Ink(), 0);
    words.wrap = true;
    words.maxSize = MESSAGE_WORD_SIZE;
    words.Host().Get<engine::RectTransform>()->sizeDelta = MESSAGE_WORDS;
    kit::Place(words.Host(), {0, MESSAGE_WORDS_Y});

    auto& message = host.Add<UI_Generic_Message>();
    message.messageText = words;
    LegacyButton back = MessageButton(host, "Back", "glyph-back", kit::Tone::Sky, {-PAGE_BUTTON_X, BUTTON_ROW_Y});
    LegacyButton next = MessageButton(host, "Next", "glyph-play", kit::Tone::Sky, {PAGE_BUTTON_X, BUTTON_ROW_Y});
    // The answers sit round the middle of their own row: ok alone on it, or ok over cancel.
    engine::RectTransform& answers = kit::Element(host, "Answers", {MESSAGE_BUTTON, MESSAGE_BUTTON});
    kit::Place(answers.Host(), {0, BUTTON_ROW_Y});
    LegacyButton ok = MessageButton(answers.Host(), "Ok", "glyph-tick", kit::Tone::Mint, {0, 0});
    message.backButton = back.button;
    message.backButtonImage = back.image;
    message.nextButton = next.button;
    message.nextButtonImage = next.image;
    message.okButton = ok.button.Host();
    // One buy button for each thing the box can sell, with its price; what buying does is the caller's
    // to wire. Only the one the message is about shows.
    auto buyButton = [&](const char* name, const char* icon, kit::Tone tone, engine::Ref<engine::Text>& price) {
        BetterButton& buy = kit::PillButton(answers.Host(), name, "", tone, BUY_WIDTH, icon);
        kit::Place(buy.Host(), {0, BUY_Y});
        // The product's picture on the left, its price beside it.
        if (engine::Object* picture = buy.Host().Find("Icon")) kit::Place(*picture, {-BUY_WIDTH / 4, 0});
        price = kit::Words(buy.Host(), "Price", "", PRICE_SIZE, kit::Paper(), PRICE_SIZE * 0.1f);
        kit::Place(price->Host(), {BUY_WIDTH / 8, 0});
        buy.Host().SetActive(false);
        return engine::Ref<engine::Object>(buy.Host());
    };
    message.buyVIPButton = buyButton("BuyVIP", "key", kit::Tone::Grape, message.buyVIPText);
    message.buyFashionButton = buyButton("BuyFashion", "dress", kit::Tone::Pink, message.buyFashionText);
    message.buyItemHuntButton = buyButton("BuyItemHunt", "magnifier", kit::Tone::Peach, message.buyItemHuntText);
    back.button.onClickActions.Add(message, &UI_Generic_Message::PreviousButtonPressed);
    next.button.onClickActions.Add(message, &UI_Generic_Message::NextButtonPressed);
    // The ok button puts the box away, as the older screens did, by switching its group off.
    ok.button.scenesToDisable = {host};
    return message;
}

}  // namespace knickets::scenery
