#pragma once
// The desktop's store sheet. When the test store asks whether to buy, this sheet comes up over the game
// with the product and its price, says plainly that nothing is charged, and answers buy or cancel.
#include "engine/core/ref.hpp"
#include "framework/panels/panel.hpp"

namespace engine {
class TestStore;
class Text;
}  // namespace engine

namespace knickets {

class TestStoreSheet : public Panel {
public:
    /// Followed by the product's id: the term that names it.
    static constexpr const char* PRODUCT_TERM = "IAPPanel/Product/";

    engine::Ref<engine::Text> titleText;    // the test store's own heading
    engine::Ref<engine::Text> productText;  // what is being bought
    engine::Ref<engine::Text> priceText;

    /// Comes up for a sheet the store has opened, and goes when it is answered.
    void Poll();
    void Buy();
    void Cancel();
    /// The back key cancels.
    void Close() override;

    /// The desktop's test store, or null when another store is in use.
    static engine::TestStore* Store();

private:
    void Answer(bool buy);
    bool up_ = false;  // shown for the sheet now open
};

}  // namespace knickets
