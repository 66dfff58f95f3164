// The test store through its receipts file, across "restarts" of the game.
#include "engine/device/store.hpp"
#include "device_fixture.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"

using namespace engine;

namespace {

// Notes each call as text in heard. answer is what the next ProcessPurchase returns, so a test
// sets it before it lets a frame run.
struct Shop : StoreListener {
    std::vector<std::string> heard;
    std::vector<Purchase> delivered;
    PurchaseAnswer answer = PurchaseAnswer::Complete;
    void OnInitialized() override { heard.push_back("ready"); }
    void OnInitializeFailed(StoreUnavailable reason) override { heard.push_back(StoreUnavailableName(reason)); }
    PurchaseAnswer ProcessPurchase(const Purchase& p) override {
        heard.push_back("bought " + p.productId);
        delivered.push_back(p);
        return answer;
    }
    void OnPurchaseFailed(const std::string& id, PurchaseFailure reason) override {
        heard.push_back(fmt::format("failed {} {}", id, PurchaseFailureName(reason)));
    }
};

class StoreTest : public DeviceTest {
protected:
    // Each call opens a new store on the same receipts file, which is how the tests restart the
    // game. The frame gives the store time to report to the shop.
    std::unique_ptr<TestStore> Start(Shop& shop) {
        auto store = std::make_unique<TestStore>((folder_ / TestStore::FILE_NAME).string());
        store->Initialize({{"coins", ProductType::Consumable, "1.99"}, {"doubler", ProductType::NonConsumable, ""}},
                          &shop);
        RunFrames(1);
        return store;
    }
};

TEST_F(StoreTest, PendingPurchaseIsDeliveredAgainAtEachStartUntilConfirmed) {
    Shop shop;
    auto store = Start(shop);
    EXPECT_EQ(shop.heard, (std::vector<std::string>{"ready"}));
    EXPECT_EQ(store->Product("coins")->price, "1.99");
    EXPECT_EQ(store->Product("doubler")->price, TestStore::DEFAULT_PRICE);
    EXPECT_FALSE(store->Product("nothing"));

    shop.answer = PurchaseAnswer::Pending;  // the game was not ready to grant it
    store->Purchase("doubler");
    // Purchase only opens the sheet; the buyer's choice comes from Buy or Cancel.
    ASSERT_TRUE(store->Sheet());
    EXPECT_EQ(store->Sheet()->id, "doubler");
    store->Buy();
    EXPECT_EQ(shop.heard.size(), 1u);  // answered on a later frame, never inside Buy
    RunFrames(1);
    EXPECT_EQ(shop.heard.back(), "bought doubler");
    EXPECT_TRUE(store->HasReceipt("doubler"));
    // Kept for the next start, where the same id must come back.
    const std::string transaction = shop.delivered.back().transactionId;

    // Next start: delivered again, with the same transaction; confirmed this time.
    store.reset();
    Shop second;
    // second answers Complete, which confirms the purchase, so the start after this one does not
    // deliver it again.
    store = Start(second);
    EXPECT_EQ(second.heard, (std::vector<std::string>{"ready", "bought doubler"}));
    EXPECT_EQ(second.delivered.back().transactionId, transaction);

    store.reset();
    Shop third;
    store = Start(third);
    EXPECT_EQ(third.heard, (std::vector<std::string>{"ready"}));
    EXPECT_TRUE(store->HasReceipt("doubler"));  // owned for good
    store->Purchase("doubler");
    // An owned non-consumable cannot be bought twice: the store refuses it.
    RunFrames(1);
    EXPECT_EQ(third.heard.back(), "failed doubler DuplicateTransaction");
}

TEST_F(StoreTest, FailuresCarryTheirReason) {
    Shop early;
    TestStore notReady("");
    // With no products the store cannot start, and a later purchase fails too; both calls arrive
    // in the order they were caused.
    notReady.Initialize({}, &early);
    notReady.Purchase("coins");
    RunFrames(1);
    EXPECT_EQ(early.heard, (std::vector<std::string>{"NoProductsAvailable", "failed coins PurchasingUnavailable"}));

    Shop shop;
    auto store = Start(shop);
    // An unknown product fails without opening a sheet, so the next purchase still gets one.
    store->Purchase("nothing");
    store->Purchase("coins");
    store->Purchase("doubler");  // a sheet is already open
    // Closes the sheet for coins, not doubler, which never had one; that is why coins is the one
    // reported as cancelled.
    store->Cancel();
    RunFrames(1);
    store->Purchase("coins");
    // Counts for one Buy; the two after it go through.
    store->FailNextBuy(PurchaseFailure::PaymentDeclined);
    store->Buy();
    RunFrames(1);
    // Consumables can be bought again and again; once confirmed they leave no receipt.
    store->Purchase("coins");
    store->Buy();
    RunFrames(1);
    store->Purchase("coins");
    store->Buy();
    RunFrames(1);
    EXPECT_EQ(shop.heard,
              (std::vector<std::string>{"ready", "failed nothing ProductUnavailable",
                                        "failed doubler ExistingPurchasePending", "failed coins UserCancelled",
                                        "failed coins PaymentDeclined", "bought coins", "bought coins"}));
    EXPECT_FALSE(store->HasReceipt("coins"));
    EXPECT_TRUE(store->Unconfirmed().empty());
}

// A shop that is also a component and so goes when its object is destroyed. calls points outside
// it, because heard goes with it and could not be read afterwards.
struct ShopComponent : Component, Shop {
    int* calls = nullptr;
    PurchaseAnswer ProcessPurchase(const Purchase& p) override {
        ++*calls;
        return Shop::ProcessPurchase(p);
    }
    void OnPurchaseFailed(const std::string& id, PurchaseFailure reason) override {
        ++*calls;
        Shop::OnPurchaseFailed(id, reason);
    }
};

TEST_F(StoreTest, AListenerThatIsGoneHearsNothing) {
    int calls = 0;
    auto& object = Root("Shop");
    auto& listener = object.Add<ShopComponent>();
    listener.calls = &calls;
    TestStore store("");
    store.Initialize({{"coins", ProductType::Consumable, ""}}, &listener);
    RunFrames(1);
    ASSERT_TRUE(store.Ready());
    Destroy(object);
    RunFrames(1);  // gone at the end of this frame
    // One purchase that would succeed and one that would fail, so both kinds of call are tried on
    // the missing listener.
    store.Purchase("coins");
    store.Buy();
    store.Purchase("nothing");
    RunFrames(2);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(store.Unconfirmed().size(), 1u);  // nobody took it: it comes again at the next start
}

}  // namespace
