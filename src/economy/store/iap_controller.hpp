#pragma once
// What each product gives. The purchase manager tells this listener how a purchase goes; it shows the
// grown-up the progress and any error, and adds the gems and keys that the product id stands for.
//
// What the store panel would reveal is written down when a purchase starts, so a purchase that only
// arrives at the next start (the game was closed in between) still gives its boxes and its special.
#include <array>
#include <optional>
#include <string>

#include "economy/gifts/gift_open_panel.hpp"
#include "engine/core/routine.hpp"
#include "framework/purchases/purchase_listeners.hpp"
#include "framework/singleton/persistent_singleton.hpp"

namespace knickets {

/// What the store panel reveals for one product: a gift of up to three amounts, or a draw of figures.
struct PurchaseReveal {
    GiftType type = GiftType::Coins;
    int amount1 = 0, amount2 = 0, amount3 = 0;
    std::string teamName;
    int season = 0;
    std::string rarity;
};

class IAPController : public PersistentSingleton<IAPController>, public IPurchaseEventsListener {
public:
    static constexpr const char* KEY_PACK_ONE = "key_pack_1";
    static constexpr const char* KEY_PACK_TWO = "key_pack_2";
    static constexpr const char* KEY_PACK_THREE = "key_pack_3";
    static constexpr const char* KEY_PACK_FOUR = "key_pack_4";
    static constexpr const char* KEY_PACK_MEGA = "key_mega_pack";
    static constexpr const char* GEM_PACK_ONE = "gem_pack_1";
    static constexpr const char* GEM_PACK_TWO = "gem_pack_2";
    static constexpr const char* GEM_PACK_THREE = "gem_pack_3";
    static constexpr const char* GEM_PACK_MEGA = "gem_mega_pack";
    static constexpr const char* STARTER_PACK = "starter_pack";
    static constexpr const char* VIPPack = "vipcode";
    static constexpr const char* SPECIAL_01 = "special_01";
    static constexpr const char* SPECIAL_02 = "special_02";
    static constexpr const char* SPECIAL_03 = "special_03";
    static constexpr const char* SPECIAL_04 = "special_04";
    static constexpr const char* MysteryStore = "mystery_store";
    static constexpr const char* PartyStore = "party_store";
    static constexpr const char* DoublerIAP = "doubler";

    static constexpr const char* UNCLAIMED_VIP_KEY = "UnclaimedVIP";
    static constexpr const char* STARTER_PACK_KEY = "starter_pack";
    /// Reveals of purchases started but not yet granted, by product.
    static constexpr const char* PENDING_REVEALS_KEY = "IAP_PendingReveals";
    static constexpr float READY_DELAY = 1;  // seconds after the start before held purchases are granted

    struct Special {
        int gems = 0;
        int keys = 0;
    };
    Special special1, special2, special3, special4;

    /// What buying special "special_01" to "special_04" gives, from the offer on its cell.
    void SetupSpecial(const std::string& friendlyID, GiftType giftType, int amount);

    /// Written when a purchase starts; read and cleared by the grant.
    static void RememberReveal(const std::string& friendlyID, const PurchaseReveal& reveal);
    static std::optional<PurchaseReveal> PendingReveal(const std::string& friendlyID);
    static void ForgetReveal(const std::string& friendlyID);

    /// Who takes over a box product's draw: the store panel when its purchase is in flight. Without
    /// one (a purchase delivered at a later start) the boxes open from the remembered reveal here.
    std::string revealInFlight;

    // The purchase manager's events.
    void OnPurchasesInitialized() override;
    void OnPurchaseStart(const std::string& itemName) override;
    void OnPurchaseSuccess(const std::string& itemName) override;
    void OnPurchaseFailure(const std::string& itemName, const std::string& error) override;
    void OnRestoreStart() override;
    void OnPurchasesRestored(bool success, int restoreCount) override;

    void Start() override;

protected:
    void Initialize() override;
    void Deinitialize() override;

private:
    engine::Routine ReadyWhenSettled();
    Special* SpecialFor(const std::string& friendlyID);
    void Grant(const std::string& itemName);
};

}  // namespace knickets
