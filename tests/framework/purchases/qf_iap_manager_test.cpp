// Purchases through the desktop's test store, with its receipts in a file so that a "next start" is a
// new store and a new manager over the same file and the same saved preferences.
#include <gtest/gtest.h>

#include "engine/device/device_services.hpp"
#include "engine/device/store.hpp"
#include "engine/scene/object.hpp"
#include "framework/framework_fixture.hpp"
#include "framework/prefs/qf_player_prefs.hpp"
#include "framework/purchases/qf_iap_manager.hpp"

using knickets::QFIAPManager;

namespace {

struct Grants : knickets::IPurchaseListener {
    void OnPurchaseSuccess(const std::string& itemName) override { items.push_back(itemName); }
    std::vector<std::string> items;
};

class IAPManagerTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        engine::DeviceServices::Install();
        engine::DeviceServices::Reset();
        Start();
    }
    void TearDown() override {
        QFIAPManager::UnregisterListener(&grants);
        engine::DeviceServices::Reset();
        FrameworkTest::TearDown();
    }
    /// A launch: a fresh store over the receipts file and a fresh manager; `ready` registers and readies.
    void Start(bool ready = true) {
        if (QFIAPManager* old = QFIAPManager::Instance()) {
            engine::Destroy(old->Host());
            RunFrames(1);
        }
        auto made = std::make_unique<engine::TestStore>(folder + "/receipts.json");
        store = made.get();
        engine::Store::SetService(std::move(made));
        QFIAPManager::Init();
        QFIAPManager::RegisterListener(&grants);
        if (ready) QFIAPManager::ReadyAndProcessPendingPurchases();
        RunFrames(3);
    }
    void Buy(const std::string& item) {
        QFIAPManager::PurchaseItem(
            item, [this](const std::string& name) { succeeded.push_back(name); },
            [this](const std::string& name, const std::string& reason) { failed.push_back(name + ":" + reason); });
        RunFrames(2);
    }
    engine::TestStore* store = nullptr;
    Grants grants;
    std::vector<std::string> succeeded, failed;
};

TEST_F(IAPManagerTest, BoughtOnceGrantsOnceAndOwnsOnlyNonConsumables) {
    ASSERT_TRUE(QFIAPManager::IsPurchasingAvailable());
    EXPECT_EQ(QFIAPManager::GetPriceForItem("gem_pack_2"), "4.99");
    EXPECT_EQ(QFIAPManager::GetPriceForItem("gem_pack_2", true), "4.99") << "no discount falls back";
    EXPECT_EQ(QFIAPManager::GetPriceForItem("no_such_thing"), QFIAPManager::UNAVAILABLE);

    for (const char* item : {"gem_pack_1", "gem_pack_1", "doubler"}) {
        Buy(item);
        ASSERT_TRUE(store->Sheet().has_value()) << item;
        store->Buy();
        RunFrames(3);
    }
    EXPECT_EQ(grants.items, (std::vector<std::string>{"gem_pack_1", "gem_pack_1", "doubler"}));
    EXPECT_EQ(succeeded, grants.items);
    EXPECT_FALSE(QFIAPManager::HasPurchasedItem("gem_pack_1"));
    EXPECT_TRUE(QFIAPManager::HasPurchasedItem("doubler"));
    EXPECT_EQ(knickets::QFPlayerPrefs::GetString(QFIAPManager::PURCHASED_ITEMS_KEY), "doubler");

    Buy("doubler");  // owned: nothing opens, nothing is called
    EXPECT_FALSE(store->Sheet().has_value());
    EXPECT_EQ(grants.items.size(), 3u);
    EXPECT_TRUE(failed.empty());
}

TEST_F(IAPManagerTest, CancelledOrDeclinedGrantsNothing) {
    Buy("key_pack_1");
    store->Cancel();
    RunFrames(3);
    store->FailNextBuy(engine::PurchaseFailure::PaymentDeclined);
    Buy("key_pack_2");
    store->Buy();
    RunFrames(3);
    EXPECT_EQ(failed, (std::vector<std::string>{"key_pack_1:UserCancelled", "key_pack_2:PaymentDeclined"}));
    EXPECT_TRUE(grants.items.empty());
    EXPECT_TRUE(succeeded.empty());
}

TEST_F(IAPManagerTest, HeldAtStartIsGrantedOnceAndNeverAgain) {
    // Bought while the game was not yet ready to grant it, then the game was killed.
    Start(false);
    store->Purchase("gem_pack_3");
    store->Buy();
    RunFrames(3);
    ASSERT_TRUE(grants.items.empty());
    ASSERT_EQ(store->Unconfirmed().size(), 1u);

    // The next start: the store hands it over again before the game is ready, and a purchase of
    // something else is under way when it arrives.
    Start(false);
    QFIAPManager::ReadyAndProcessPendingPurchases();
    Buy("key_pack_1");
    RunFrames(3);
    EXPECT_EQ(grants.items, (std::vector<std::string>{"gem_pack_3"}));
    EXPECT_TRUE(succeeded.empty()) << "another purchase's callback must not answer for this one";
    EXPECT_TRUE(store->Unconfirmed().empty()) << "granted and confirmed";
    store->Buy();
    RunFrames(3);
    EXPECT_EQ(succeeded, (std::vector<std::string>{"key_pack_1"}));

    Start();
    Start();
    EXPECT_EQ(grants.items, (std::vector<std::string>{"gem_pack_3", "key_pack_1"}));
}

TEST_F(IAPManagerTest, OwnedItemsComeBackFromReceiptsWithoutAnotherGrant) {
    Buy("party_store");
    store->Buy();
    RunFrames(3);
    ASSERT_EQ(grants.items.size(), 1u);
    knickets::QFPlayerPrefs::ClearPrefs();  // a new device, the same store account

    Start();
    EXPECT_TRUE(QFIAPManager::HasPurchasedItem("party_store"));
    EXPECT_FALSE(QFIAPManager::HasPurchasedItem("mystery_store"));
    EXPECT_EQ(grants.items.size(), 1u);
    EXPECT_EQ(knickets::QFPlayerPrefs::GetString(QFIAPManager::PURCHASED_ITEMS_KEY), "party_store");
}

}  // namespace
