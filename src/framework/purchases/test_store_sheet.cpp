#include "framework/purchases/test_store_sheet.hpp"

#include "engine/device/store.hpp"
#include "engine/text/text.hpp"
#include "framework/localization/localization.hpp"
#include "framework/purchases/qf_iap_manager.hpp"

namespace knickets {

engine::TestStore* TestStoreSheet::Store() {
    return dynamic_cast<engine::TestStore*>(&engine::Store::Service());
}

void TestStoreSheet::Poll() {
    engine::TestStore* store = Store();
    const auto product = store ? store->Sheet() : std::nullopt;
    if (!product) {
        // Answered elsewhere (a test, or the store itself): the sheet has nothing left to ask.
        if (up_) Hide(true);
        up_ = false;
        return;
    }
    if (up_) return;
    up_ = true;
    if (titleText) titleText->SetText(engine::TestStore::SHEET_TITLE);
    // In the child's language when the game names the product; the store's own words otherwise.
    const IAPItem* item = QFIAPManager::GetItem(product->id);
    const std::string fallback = item && !item->description.empty() ? item->description : product->id;
    if (productText) productText->SetText(Localization::Get(PRODUCT_TERM + product->id).value_or(fallback));
    if (priceText) priceText->SetText(product->price);
    Show();
}

void TestStoreSheet::Answer(bool buy) {
    engine::TestStore* store = Store();
    if (!up_ || !store) return;
    up_ = false;
    Hide(true);
    if (buy)
        store->Buy();
    else
        store->Cancel();
}

void TestStoreSheet::Buy() {
    Answer(true);
}

void TestStoreSheet::Cancel() {
    Answer(false);
}

void TestStoreSheet::Close() {
    Cancel();
}

}  // namespace knickets
