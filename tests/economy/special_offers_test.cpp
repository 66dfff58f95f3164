// Special offers from the backend: what is sold, and what is left out because it could not be given.
#include <gtest/gtest.h>

#include "backend/shared/json_variant.hpp"
#include "economy/store/iap_specials_manager.hpp"

namespace {

using Quillfen::Networking::JsonVariant;
using Quillfen::Networking::TargetedOffers::QFTargetedOffer;

/// A whole offer of keys; `change` then alters or removes one value.
QFTargetedOffer Offer(const std::string& key = "", std::optional<JsonVariant> value = std::nullopt) {
    // The base offer is one that ReadOffer accepts, so a case that changes one value shows the
    // effect of that value alone.
    JsonVariant::Map data;
    for (const char* text : {"titleEnglish", "titleSpanish", "titleJapanese", "titleChinese", "descriptionEnglish",
                             "descriptionSpanish", "descriptionJapanese", "descriptionChinese", "teamName", "rarity"})
        data.Set(text, JsonVariant::Text(std::string(text) + " words"));
    data.Set("friendlyID", JsonVariant::Text("special_02"));
    data.Set("giftType", JsonVariant::Text("Keys"));
    data.Set("amount", JsonVariant::Integer(25));
    data.Set("season", JsonVariant::Integer(0));
    // An empty key keeps the offer whole. Otherwise the map is copied entry by entry: the named
    // key takes the new value, or is left out when there is none. A key the offer does not have
    // changes nothing.
    if (!key.empty()) {
        JsonVariant::Map changed;
        for (const auto& [k, v] : data)
            if (k != key)
                changed.Set(k, v);
            else if (value)
                changed.Set(k, *value);
        data = changed;
    }
    QFTargetedOffer offer;
    offer.name = "offer";
    offer.data = data;
    return offer;
}

}  // namespace

TEST(SpecialOffers, AWholeOfferIsReadAsItSays) {
    const auto special = knickets::IAPSpecialsManager::ReadOffer(Offer());
    // The result may be empty, so it is asserted before the fields are read.
    ASSERT_TRUE(special);
    EXPECT_EQ(special->friendlyID, "special_02");
    EXPECT_EQ(special->giftType, knickets::GiftType::Keys);
    EXPECT_EQ(special->amount, 25);
    EXPECT_EQ(special->titleJapanese, "titleJapanese words");
    // A gift type may come as its number.
    const auto byNumber = knickets::IAPSpecialsManager::ReadOffer(Offer("giftType", JsonVariant::Integer(2)));
    ASSERT_TRUE(byNumber);
    EXPECT_EQ(byNumber->giftType, knickets::GiftType::Gems);
}

TEST(SpecialOffers, OffersThatCannotBeGivenAreLeftOut) {
    // A row without a value removes its key. The last row changes just the gift type: the made-up
    // team name is also in the whole offer of keys, which is accepted, so the team matters when
    // figures are given and not for keys.
    const struct {
        const char* why;
        std::string key;
        std::optional<JsonVariant> value;
    } cases[] = {
        {"a key is missing", "amount", std::nullopt},
        {"not one of the four special products", "friendlyID", JsonVariant::Text("gem_pack_3")},
        {"holds nothing", "amount", JsonVariant::Integer(0)},
        {"holds less than nothing", "amount", JsonVariant::Integer(-5)},
        {"a gift type that does not exist", "giftType", JsonVariant::Text("Pony")},
        {"a gift type number that does not exist", "giftType", JsonVariant::Integer(42)},
        {"figures of a team that does not exist", "giftType", JsonVariant::Text("Boxes")},
    };
    // The reason is printed on failure, as the rows share this one check.
    for (const auto& c : cases) EXPECT_FALSE(knickets::IAPSpecialsManager::ReadOffer(Offer(c.key, c.value))) << c.why;
}
