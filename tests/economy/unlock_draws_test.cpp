/*
 * Draws figures from the shipped catalogue and checks what comes out of blind boxes, VIP codes and
 * shop packs. A draw only picks: the tests themselves add figures to the owned ones and move the
 * box count on, and these two inputs steer later draws. Some tests overwrite a probability table
 * in settings so that one rarity is certain, while the statistical one takes enough boxes for its
 * shares to settle near the tables.
 */
#include <array>
#include <map>

#include "economy_fixture.hpp"

using namespace knickets;

namespace {

// The order is that of the probability tables: entry k here is compared with table[k]. Doll
// exclusives are absent because ordinary boxes must not hold them.
constexpr std::array<const char*, 5> RARITIES = {Knicket::RARITY_COMMON, Knicket::RARITY_RARE,
                                                 Knicket::RARITY_ULTRA_RARE, Knicket::RARITY_SPECIAL_EDITION,
                                                 Knicket::RARITY_LIMITED_EDITION};

// Each figure adds 1/n to its rarity, so 10000 draws add 0.0001 apiece. A rarity that was not
// drawn gets no entry at all, and an empty list gives an empty map without dividing by zero.
std::map<std::string, double> RarityShares(const std::vector<Knicket>& drawn) {
    std::map<std::string, double> shares;
    for (const Knicket& k : drawn) shares[k.Rarity] += 1.0 / static_cast<double>(drawn.size());
    return shares;
}

}  // namespace

class DrawTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        AddServices();
        Profile().LoadPreferences();
        UseShippedCatalogue();
    }
    // The lookup is dereferenced unchecked, so the id must exist in the catalogue.
    void Own(const char* id) { figures.AddUnlockToKnicket(*figures.GetKnicketForId(id)); }
    // Neither the box count nor the owned figures change between boxes here, so all of them draw
    // under the same conditions and their results can be pooled.
    std::vector<Knicket> ManyBoxes(int boxes, int unlockCount) {
        Profile().SetPlayerBlindBoxUnlockCount(unlockCount);
        std::vector<Knicket> drawn;
        for (int i = 0; i < boxes; ++i)
            for (Knicket& k : draws.GetKnicketsBasedOnBlindBoxUnlockCount(10, false)) drawn.push_back(std::move(k));
        return drawn;
    }
};

TEST_F(DrawTest, AFirstBoxStartsWithAFirstTimeFigure) {
    const std::vector<Knicket> box = draws.GetKnicketsBasedOnBlindBoxUnlockCount(10, false);
    // Asserted rather than expected, because box[0] is read next.
    ASSERT_EQ(box.size(), 10u);
    const std::vector<std::string> first = {"2-074", "2-073", "2-072", "1-023"};
    EXPECT_NE(std::ranges::find(first, box[0].KnicketId), first.end());
    for (size_t i = 1; i < box.size(); ++i)  // the first table holds only Rare and Ultra Rare
        EXPECT_TRUE(box[i].Rarity == Knicket::RARITY_RARE || box[i].Rarity == Knicket::RARITY_ULTRA_RARE);
}

TEST_F(DrawTest, ManyDrawsFollowTheRarityTables) {
    // Otherwise a box could open with a fixed figure. One pick in ten is a share of 0.1, far
    // outside the tolerance of 0.015 used below.
    Own("1-023");  // past the first-time figure
    struct Case {
        int unlockCount;
        const std::vector<float>& table;
    };
    // Counts 3 and 4 lie on either side of the switch to the last table, and 100 shows that the
    // table stays in use from there on.
    const Case cases[] = {{1, settings.KnicketTypeUnlockProbability1stUnlock},
                          {3, settings.KnicketTypeUnlockProbability2ndTo5thUnlock},
                          {4, settings.KnicketTypeUnlockProbability6thOnwardsUnlock},
                          {100, settings.KnicketTypeUnlockProbability6thOnwardsUnlock}};
    for (const Case& c : cases) {
        const std::vector<Knicket> drawn = ManyBoxes(1000, c.unlockCount);
        ASSERT_EQ(drawn.size(), 10000u);
        std::map<std::string, double> shares = RarityShares(drawn);
        // A share measured over 10000 independent draws has a standard deviation of at most 0.005,
        // reached at a share of one half, so 0.015 leaves at least three deviations of room. Fewer
        // boxes would need a wider tolerance.
        for (size_t k = 0; k < RARITIES.size(); ++k)
            EXPECT_NEAR(shares[RARITIES[k]], c.table[k], 0.015) << "count " << c.unlockCount << " " << RARITIES[k];
        // Uses count() because operator[] would insert the missing key. The loop above does insert
        // its five rarities, but not this one.
        EXPECT_EQ(shares.count(Knicket::RARITY_GLIMMIE_EXCLUSIVE), 0u);
    }
}

TEST_F(DrawTest, BelowItsThresholdARarityGivesOnlyNewFigures) {
    // The list is indexed up to 39 without a check, so the catalogue needs at least 40 Commons.
    const std::vector<Knicket> commons = figures.GetCommonKnickets(false);
    for (int i = 0; i < 39; ++i) figures.AddUnlockToKnicket(commons[i]);
    // Makes every pick a Common, so only the choice between new and owned figures is left to
    // chance. The change reaches the draws through the shared settings.
    settings.KnicketTypeUnlockProbability6thOnwardsUnlock = {1, 0, 0, 0, 0};
    // 200 picks, none of which is added to the owned figures, so the number owned stays at 39, one
    // below the threshold, throughout.
    for (const Knicket& k : ManyBoxes(20, 6)) EXPECT_EQ(figures.GetUnlockCountForKnicket(k), 0) << k.KnicketId;
    figures.AddUnlockToKnicket(commons[39]);  // 40 owned: any Common, with two tries
    // One more Common owned and repeats become possible. With 500 picks it is enough to see a
    // single one, as the comparison adds 1 for each.
    int repeats = 0;
    for (const Knicket& k : ManyBoxes(50, 6)) repeats += figures.GetUnlockCountForKnicket(k) > 0;
    EXPECT_GT(repeats, 0);
}

TEST_F(DrawTest, AnExhaustedRarityPassesToTheNext) {
    // Owning every Rare while the table allows nothing but Rare forces each pick of the box into
    // the fallback.
    for (const Knicket& k : figures.GetRareKnickets(false)) figures.AddUnlockToKnicket(k);
    settings.KnicketTypeUnlockProbability1stUnlock = {0, 1, 0, 0, 0};
    // Rare is owned in full but asked for as unique: every figure falls back to the first open rarity.
    Profile().SetPlayerBlindBoxUnlockCount(1);
    const std::vector<Knicket> box = draws.GetKnicketsBasedOnBlindBoxUnlockCount(10, true);
    ASSERT_EQ(box.size(), 10u);
    for (const Knicket& k : box) EXPECT_EQ(k.Rarity, Knicket::RARITY_COMMON);
    EXPECT_TRUE(
        Logged("[UnlockManager] Unlocked all knickets at this rarity,(Rare) redoing loop", engine::LogLevel::Info));
}

TEST_F(DrawTest, EveryFigureOfTheCatalogueCanBeWon) {
    // Boxes as the game opens them, each adding what it gave, until every ordinary figure is owned.
    Profile().SetPlayerBlindBoxUnlockCount(1);
    int boxes = 0;
    // The cap turns a figure that can't be drawn into a failed check instead of an endless loop.
    // The argument true leaves the doll exclusives out of the question, as boxes never give them.
    for (; boxes < 5000 && !figures.AreAllKnicketsUnlocked(true); ++boxes) {
        for (const Knicket& k : draws.GetKnicketsBasedOnBlindBoxUnlockCount(10, false)) figures.AddUnlockToKnicket(k);
        // Moves the draws on from the first table through the later ones, as play would.
        Profile().SetPlayerBlindBoxUnlockCount(Profile().PlayerBlindBoxUnlockCount() + 1);
    }
    EXPECT_TRUE(figures.AreAllKnicketsUnlocked(true)) << "after " << boxes << " boxes";
    // Doll exclusives come with VIP codes.
    int codes = 0;
    for (; codes < 200 && !figures.AreAllKnicketsUnlocked(false); ++codes)
        for (const Knicket& k : draws.GetKnicketsForVIPCode("other")) figures.AddUnlockToKnicket(k);
    EXPECT_TRUE(figures.AreAllKnicketsUnlocked(false)) << "after " << codes << " codes";
    // Once everything is owned a box still fills, with repeats.
    EXPECT_EQ(draws.GetKnicketsBasedOnBlindBoxUnlockCount(10, true).size(), 10u);
}

TEST_F(DrawTest, VipCodeGivesDollFiguresThenTenFixedOnes) {
    const int bonusBefore = Profile().TotalRoundsBonus();
    draws.Initialise();
    const std::vector<Knicket> any = draws.GetKnicketsForVIPCode("");
    // Two doll exclusives and then the ten fixed rarities, hence the offset of 2 in the loop
    // below.
    ASSERT_EQ(any.size(), 12u);
    EXPECT_EQ(any[0].Rarity, Knicket::RARITY_GLIMMIE_EXCLUSIVE);
    EXPECT_EQ(any[1].Rarity, Knicket::RARITY_GLIMMIE_EXCLUSIVE);
    const std::vector<const char*> fixed = {"Common", "Common", "Common", "Common",          "Common",
                                            "Common", "Rare",   "Rare",   "Special Edition", "Ultra Rare"};
    for (size_t i = 0; i < fixed.size(); ++i) EXPECT_EQ(any[i + 2].Rarity, fixed[i]) << i;
    EXPECT_EQ(Profile().TotalRoundsBonus(), bonusBefore + UnlockManager::VIP_BONUS_ROUNDS);
    EXPECT_EQ(draws.VipCodes().Value(), 1);

    // A doll with more than four unowned figures gives four different ones; owned ones are skipped.
    const std::string doll = "Bellamie";
    // An empty team and season 0 leave those filters open. The doll is not one of the filters, so
    // other dolls' figures are removed by hand.
    std::vector<Knicket> dolls = figures.GetKnicketsForTeamSeasonRarity("", 0, Knicket::RARITY_GLIMMIE_EXCLUSIVE);
    std::erase_if(dolls, [&](const Knicket& k) { return k.Glimmie != doll; });
    ASSERT_GT(dolls.size(), 4u);
    std::vector<Knicket> named = draws.GetKnicketsForVIPCode(doll);
    // Drops the ten fixed figures and keeps the doll part. Sorting by id then puts equal figures
    // side by side, where adjacent_find would catch them.
    named.resize(4);
    for (const Knicket& k : named) EXPECT_EQ(k.Glimmie, doll);
    std::ranges::sort(named, {}, &Knicket::KnicketId);
    EXPECT_EQ(std::ranges::adjacent_find(named), named.end());
    for (const Knicket& k : dolls) figures.AddUnlockToKnicket(k);
    // A named doll whose figures are all owned is not replaced by another doll, so only the ten
    // fixed figures remain.
    EXPECT_EQ(draws.GetKnicketsForVIPCode(doll).size(), 10u);  // the doll part is empty

    // "other" with two unowned: both, then two more from all exclusives.
    std::vector<Knicket> exclusives = figures.GetGlimmieExclusiveKnickets(true);
    // Leaves just the first two of the still unowned exclusives. Their order matters, since the
    // draw must return them in list order.
    for (size_t i = 2; i < exclusives.size(); ++i) figures.AddUnlockToKnicket(exclusives[i]);
    // In capitals to show that the word is matched without regard to case. The size is 2 unowned +
    // 2 extra + 10 fixed = 14.
    const std::vector<Knicket> other = draws.GetKnicketsForVIPCode("OTHER");
    ASSERT_EQ(other.size(), 14u);
    EXPECT_EQ(other[0].KnicketId, exclusives[0].KnicketId);
    EXPECT_EQ(other[1].KnicketId, exclusives[1].KnicketId);
    EXPECT_EQ(other[3].Rarity, Knicket::RARITY_GLIMMIE_EXCLUSIVE);
}

TEST_F(DrawTest, ShopPacksDrawFromTheirFilters) {
    const std::string team = figures.GetTeams()[0];
    // Season 0 and the rarity "undefined" both mean no filter; an empty rarity and an empty team
    // work the same way in the calls below.
    const auto pack = draws.GetKnicketsBasedOnTeamSeasonRarity(5, team, 0, "undefined");
    ASSERT_TRUE(pack.has_value());
    ASSERT_EQ(pack->size(), 5u);
    for (const Knicket& k : *pack) EXPECT_EQ(k.Team, team);
    const auto rare = draws.GetKnicketsBasedOnTeamSeasonRarity(3, "", 0, Knicket::RARITY_RARE);
    ASSERT_TRUE(rare.has_value());
    for (const Knicket& k : *rare) EXPECT_EQ(k.Rarity, Knicket::RARITY_RARE);
    // A filter that matches nothing gives no pack at all, not an empty one, so callers have to
    // test the result before using it.
    EXPECT_FALSE(draws.GetKnicketsBasedOnTeamSeasonRarity(3, "No Such Team", 0, "").has_value());
    // A guaranteed unique pick falls back to any figure when all are owned.
    const std::vector<Knicket> tiny = {*figures.GetKnicketForId("2-074")};
    Own("2-074");
    EXPECT_EQ(draws.GetRandomKnicketFromKnicketList(tiny, -1)->KnicketId, "2-074");
    EXPECT_TRUE(Logged("[UnlockManager] Require unique but no unique knickets to pick from!", engine::LogLevel::Error));
    // With nothing to choose from there is no fallback either, and the result is empty.
    EXPECT_FALSE(draws.GetRandomKnicketFromKnicketList({}, 3).has_value());
}
