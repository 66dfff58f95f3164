#pragma once
// One cell of the specials page: an offer from the backend with its title and words in the player's
// language, a picture of what it holds, how many, and the product button that buys it.
#include <string>

#include "economy/gifts/gift_open_panel.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class Object;
class Text;
}  // namespace engine

namespace knickets {

class IAPButton;

class IAPSpecial : public engine::Component {
public:
    static constexpr float MAX_FONT_SIZE = 38;

    struct Special {
        std::string titleEnglish, titleSpanish, titleJapanese, titleChinese;
        std::string descriptionEnglish, descriptionSpanish, descriptionJapanese, descriptionChinese;
        std::string friendlyID;
        std::string teamName;
        int season = 0;
        std::string rarity;
        GiftType giftType = GiftType::Gems;
        int amount = 0;
    };

    engine::Ref<engine::Text> titleLabel;
    engine::Ref<engine::Text> descriptionLabel;
    engine::Ref<engine::Text> quantityLabel;
    std::string titleEnglish, titleSpanish, titleJapanese, titleChinese;
    std::string descriptionEnglish, descriptionSpanish, descriptionJapanese, descriptionChinese;
    engine::Ref<engine::Object> gem;
    engine::Ref<engine::Object> key;
    engine::Ref<engine::Object> box;
    engine::Ref<IAPButton> iapButton;

    void Initialise(const Special& data);
    void ApplyTitleDescription();
    void OnShow();
};

}  // namespace knickets
