/*
 * Turns the backend's targeted offers into cells on the store's specials page. Start calls
 * GetSpecials at once or when the network reports ready, and the answer arrives in OnGotSpecials.
 * That passes each offer through ReadOffer, which either yields a complete Special or logs and
 * drops it, and gives the survivors to the page in the order received. Figures are looked up
 * through the master controller, so box offers can pass only while it exists.
 */
#include "economy/store/iap_specials_manager.hpp"

#include <array>

#include "backend/events.hpp"
#include "backend/user_id.hpp"
#include "economy/collection/knicket_manager.hpp"
#include "economy/store/iap_controller.hpp"
#include "economy/store/iap_panel.hpp"
#include "economy/store/iap_specials_sub_panel.hpp"
#include "engine/scene/scene_manager.hpp"
#include "framework/core/qf_log.hpp"
#include "framework/services/master_controller.hpp"

namespace knickets {

namespace {

using Quillfen::Networking::TargetedOffers::QFTargetedOffer;
using Quillfen::Networking::TargetedOffers::QFTargetedOffers;

// The keys in the order they are read; an offer missing any one of them is skipped.
constexpr std::array OFFER_KEYS{"titleChinese",
                                "titleEnglish",
                                "titleSpanish",
                                "titleJapanese",
                                "descriptionChinese",
                                "descriptionEnglish",
                                "descriptionSpanish",
                                "descriptionJapanese",
                                "rarity",
                                "season",
                                "teamName",
                                "giftType",
                                "amount",
                                "friendlyID"};

// Offers may sell only these four products; an id outside them is refused even if the store knows
// it.
bool IsSpecialProduct(const std::string& id) {
    return id == IAPController::SPECIAL_01 || id == IAPController::SPECIAL_02 || id == IAPController::SPECIAL_03 ||
           id == IAPController::SPECIAL_04;
}

// Accepts the type as a name, a number or a number written as text: "Gems" is matched by name,
// while the text "1" fails that and is tried as a number. The key must be present, because the
// result of Find is used without a test; ReadOffer makes sure of that first.
std::optional<GiftType> GiftTypeOf(const QFTargetedOffer& offer) {
    std::string name;
    if (offer.data->Find("giftType")->TryConvert(name))
        if (auto parsed = ParseEnum<GiftType>(name)) return parsed;
    int64_t number = 0;
    if (!offer.data->Find("giftType")->TryConvert(number) && !name.empty()) {
        try {
            number = std::stoll(name);
        } catch (...) {
            // stoll throws on text that does not begin with a number or is out of range; such an
            // offer has no type and is dropped by ReadOffer.
            return std::nullopt;
        }
    }
    const auto type = static_cast<GiftType>(number);
    // A cast alone would accept a number that names no gift type, so the result is checked against
    // the enum.
    return IsDefined(type) ? std::optional(type) : std::nullopt;
}

// Answers false without a master controller as well as for an empty list, so a box offer is held
// back when its figures cannot be confirmed.
bool HasFigures(const IAPSpecial::Special& special) {
    MasterController* master = MasterController::Instance();
    return master && !master->GetKnicketManager()
                          .GetKnicketsForTeamSeasonRarity(special.teamName, special.season, special.rarity)
                          .empty();
}

}  // namespace

void IAPSpecialsManager::Start() {
    // The backend answers only once it knows who the player is: ask then, if that is still to come.
    MasterController* master = MasterController::Instance();
    // Without a master there is no ready event to wait for, so the request goes out straight away.
    if (Quillfen::Networking::UserIdentification::QFUserID::Initialized() || !master) {
        GetSpecials();
        return;
    }
    master->OnQFNetReadyEvent.Add(*this, [this] {
        // The ready event may fire more than once or after a direct GetSpecials call; the flag
        // keeps this handler from asking again.
        if (!asked_) GetSpecials();
    });
}

void IAPSpecialsManager::GetSpecials() {
    // Set before the answer is in, so a request that brings nothing back is not repeated by the
    // ready event. The method itself does not test the flag: calling it directly asks again.
    asked_ = true;
    engine::Ref<IAPSpecialsManager> self(*this);
    QFTargetedOffers::GetActiveOffers([self](const std::vector<QFTargetedOffer>& offers) {
        // The answer may arrive after this component is gone, in which case it is dropped.
        if (self) self->OnGotSpecials(offers);
    });
}

std::optional<IAPSpecial::Special> IAPSpecialsManager::ReadOffer(const QFTargetedOffer& offer) {
    const std::string name = offer.name.value_or("");
    // A key counts as missing whatever the gift type: a gem offer without "teamName" is skipped
    // although gems need no team.
    for (const char* key : OFFER_KEYS) {
        if (!offer.HasData(key)) {
            QFLog::Log("Skipping special : " + name);
            return std::nullopt;
        }
    }
    IAPSpecial::Special s;
    s.titleChinese = offer.TryGetValue<std::string>("titleChinese", "");
    s.titleEnglish = offer.TryGetValue<std::string>("titleEnglish", "");
    s.titleSpanish = offer.TryGetValue<std::string>("titleSpanish", "");
    s.titleJapanese = offer.TryGetValue<std::string>("titleJapanese", "");
    s.descriptionChinese = offer.TryGetValue<std::string>("descriptionChinese", "");
    s.descriptionEnglish = offer.TryGetValue<std::string>("descriptionEnglish", "");
    s.descriptionSpanish = offer.TryGetValue<std::string>("descriptionSpanish", "");
    s.descriptionJapanese = offer.TryGetValue<std::string>("descriptionJapanese", "");
    s.rarity = offer.TryGetValue<std::string>("rarity", "");
    s.season = static_cast<int>(offer.TryGetValue<int64_t>("season", 0));
    s.teamName = offer.TryGetValue<std::string>("teamName", "");
    const std::optional<GiftType> type = GiftTypeOf(offer);
    s.amount = static_cast<int>(offer.TryGetValue<int64_t>("amount", 0));
    s.friendlyID = offer.TryGetValue<std::string>("friendlyID", "");
    // What the backend sends is checked like the missing keys: nothing is sold that cannot be given.
    if (!type || !IsSpecialProduct(s.friendlyID) || s.amount <= 0) {
        QFLog::Log("Skipping special : " + name);
        return std::nullopt;
    }
    s.giftType = *type;
    // Team, season and rarity matter only to boxes, so only they are checked against the
    // collection; for gems or keys these values pass unchecked.
    if (s.giftType == GiftType::Boxes && !HasFigures(s)) {
        QFLog::Log("Skipping special : " + name);
        return std::nullopt;
    }
    return s;
}

void IAPSpecialsManager::OnGotSpecials(const std::vector<QFTargetedOffer>& offers) {
    std::vector<IAPSpecial::Special> specials;
    for (const QFTargetedOffer& offer : offers)
        if (auto special = ReadOffer(offer)) specials.push_back(std::move(*special));
    IAPPanel* store = FindStorePanel();
    if (!store) {
        // The panel manager may not know the store yet, so the scene is searched for it before the
        // offers are given up.
        const auto stores = engine::FindObjectsOfType<IAPPanel>(true);
        store = stores.empty() ? nullptr : stores.front();
    }
    if (!store) return;
    // The store pairs its pages only when it is first shown, which may not have happened yet.
    if (auto* page = store->Host().GetInChildren<IAPSpecialsSubPanel>(true)) page->SetupSpecials(specials);
}

}  // namespace knickets
