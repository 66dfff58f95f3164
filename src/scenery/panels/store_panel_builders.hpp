#pragma once
// The panels of shop unlocks, levels and collector coins, the store and the advert offers, and the
// desktop's store sheet and advert player, each built by its own file.
namespace engine {
class Object;
}

namespace knickets {
class AdvertPlayer;
class TestStoreSheet;
}  // namespace knickets

namespace knickets::scenery {

void BuildUnlockShopPanel(engine::Object& canvas);
void BuildLevelUpPanel(engine::Object& canvas);
void BuildCollectorsCoinPanel(engine::Object& canvas);
void BuildPlayerLevelPanel(engine::Object& canvas);
void BuildIAPPanel(engine::Object& canvas);
void BuildDoubleCoinsPanel(engine::Object& canvas);
void BuildDoubleGiftPanel(engine::Object& canvas);
void BuildDoubleKnicketPanel(engine::Object& canvas);
void BuildAdRewardCoinPanel(engine::Object& canvas);
void BuildFrostellaPanel(engine::Object& canvas);
TestStoreSheet& BuildTestStoreSheet(engine::Object& canvas);
AdvertPlayer& BuildAdvertPlayer(engine::Object& canvas);

}  // namespace knickets::scenery
