// The collection book: teams in order, cut into pages that never split a team, and a full book of every
// figure that pages through holding only the cells and pictures of the page it shows.
#include "economy/book/collection_page.hpp"
#include "economy/book/my_collection_knicket.hpp"
#include "economy/book/my_collection_panel.hpp"
#include "economy/book/my_collection_team.hpp"
#include "economy/book/selected_dot.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/ui/layout_rebuilder.hpp"
#include "engine/ui/ui_image.hpp"
#include "scenery/boxes/boxes_fixture.hpp"
#include "scenery/kit/palette.hpp"
#include "scenery/places/collection_scene.hpp"

using namespace engine;
using namespace knickets;

namespace {

std::vector<Knicket> Team(const std::string& team, int count) {
    std::vector<Knicket> figures;
    for (int i = 0; i < count; ++i) figures.push_back({team + std::to_string(i), team + "-" + std::to_string(i), team});
    return figures;
}

std::vector<Knicket> Teams(std::initializer_list<std::pair<const char*, int>> sizes) {
    std::vector<Knicket> all;
    for (auto [name, count] : sizes)
        for (Knicket& k : Team(name, count)) all.push_back(std::move(k));
    return all;
}

std::vector<std::vector<std::string>> PageNames(const std::vector<CollectionPage>& pages) {
    std::vector<std::vector<std::string>> names;
    for (const CollectionPage& page : pages) {
        names.emplace_back();
        for (const CollectionTeam& team : page.Teams) names.back().push_back(team.Name);
    }
    return names;
}

using Pages = std::vector<std::vector<std::string>>;

}  // namespace

TEST(CollectionPages, TeamsFillPagesWholeInTheOrderTheyFirstAppear) {
    struct Case {
        std::vector<Knicket> figures;
        Pages pages;
    };
    const Case cases[] = {
        {Teams({{"A", 30}, {"B", 40}, {"C", 10}}), {{"A", "B"}, {"C"}}},
        {Teams({{"A", 30}, {"B", 40}, {"C", 6}, {"D", 5}}), {{"A", "B"}, {"C", "D"}}},
        {Teams({{"A", 80}, {"B", 3}}), {{"A"}, {"B"}}},
        {{}, {{}}},
    };
    for (const Case& c : cases) EXPECT_EQ(PageNames(PageKnickets(c.figures)), c.pages);

    // A team met again later joins its first group, keeping the order of the list.
    std::vector<Knicket> mixed = Teams({{"A", 2}, {"B", 1}});
    mixed.push_back({"late", "A-9", "A"});
    const auto pages = PageKnickets(mixed);
    ASSERT_EQ(pages[0].Teams.size(), 2u);
    EXPECT_EQ(pages[0].Teams[0].Knickets.back().KnicketId, "A-9");
}

namespace {

class CollectionBookTest : public BoxesTest {
protected:
    /// Loads the book's place; `frames` after it, or none past the frame in which the book is first drawn.
    void Open(int frames = 4) {
        LayoutRebuilder::Install();
        SceneManager::Register(scenery::COLLECTION_SCENE, scenery::BuildCollectionScene);
        // As in the game, the panel list is not reloaded for the book: it is up from the moment it loads.
        Scene& scene = SceneManager::Load(scenery::COLLECTION_SCENE, LoadMode::Additive);
        Object* page = scene.FindAnywhere("MyCollectionPanel");
        book = page ? page->Get<MyCollectionPanel>() : nullptr;
        ASSERT_NE(book, nullptr);
        if (frames > 0) {
            RunFrames(frames);
            return;
        }
        for (int frame = 0; frame < 10 && book->Teams().empty(); ++frame) RunFrames(1);
        ASSERT_FALSE(book->Teams().empty());
    }
    int CellsShown() const {
        int cells = 0;
        for (const auto& team : book->Teams()) cells += team ? team->Count() : 0;
        return cells;
    }
    int PicturesHeld() const {
        int held = 0;
        for (const auto& team : book->Teams())
            for (const auto& cell : team->Knickets) held += cell && cell->HoldsPicture() ? 1 : 0;
        return held;
    }
    MyCollectionPanel* book = nullptr;
};

}  // namespace

constexpr int PICTURE_FRAMES_AT_MOST = 240;

TEST_F(CollectionBookTest, AFullBookPagesThroughEveryFigureHoldingOnlyThePageItShows) {
    for (const Knicket& k : Figures().GetKnickets()) Figures().AddUnlockToKnicket(k);
    Open();
    const int total = static_cast<int>(Figures().GetKnickets().size());
    EXPECT_EQ(book->totalCollectedCount->text, std::to_string(total) + "/" + std::to_string(total));
    ASSERT_GT(book->PageCount(), 1);

    int seen = 0;
    for (int page = 0; page < book->PageCount(); ++page) {
        // Pictures arrive a few a frame, within a slice of time: a slower build takes more frames.
        for (int frame = 0; frame < PICTURE_FRAMES_AT_MOST && PicturesHeld() < CellsShown(); ++frame) RunFrames(1);
        EXPECT_LE(CellsShown(), KNICKETS_PER_PAGE) << page;
        EXPECT_EQ(PicturesHeld(), CellsShown()) << "every shown figure has its picture, page " << page;
        seen += CellsShown();
        const int before = book->PageIndex();
        book->NextPage();
        RunFrames(3);
        if (book->PageIndex() == before) break;
    }
    EXPECT_EQ(seen, total) << "every figure of the catalogue is in the book once";

    const int last = book->PageIndex();
    book->NextPage();
    RunFrames(3);
    EXPECT_EQ(book->PageIndex(), last) << "no page after the last";
}

TEST_F(CollectionBookTest, ANewFigureShowsItsBadgeOnItsFirstDrawOnly) {
    const Knicket first = Figures().GetKnickets().front();
    Figures().AddUnlockToKnicket(first);
    Open();
    auto cellFor = [&]() -> MyCollectionKnicket* {
        for (const auto& team : book->Teams())
            if (team->GetTeamName() == first.Team) return team->FindKnicket(first);
        return nullptr;
    };
    ASSERT_NE(cellFor(), nullptr);
    EXPECT_TRUE(cellFor()->newDot->Selected());
    EXPECT_TRUE(cellFor()->IsUnlocked());
    EXPECT_TRUE(cellFor()->nameBadge->sprite) << "its rarity's badge";
    EXPECT_TRUE(cellFor()->nameBadge->Enabled());
    book->NextPage();
    RunFrames(3);
    book->PreviousPage();
    RunFrames(3);
    ASSERT_NE(cellFor(), nullptr);
    EXPECT_FALSE(cellFor()->newDot->Selected()) << "seen once, no longer new";
}

namespace {

std::vector<std::string> PagePaths(const CollectionPage& page) {
    std::vector<std::string> paths;
    for (const CollectionTeam& team : page.Teams)
        for (const Knicket& k : team.Knickets) paths.push_back(k.DiscoveredImagePath(Knicket::ImageSize::Small));
    return paths;
}

int ReadyOf(const MyCollectionPanel& book, const std::vector<std::string>& paths) {
    int ready = 0;
    for (const std::string& path : paths) ready += book.ReadyPicture(path) ? 1 : 0;
    return ready;
}

}  // namespace

TEST_F(CollectionBookTest, PagesBesideTheShownOneAreLoadedAheadAndFarOnesLetGo) {
    for (const Knicket& k : Figures().GetKnickets()) Figures().AddUnlockToKnicket(k);
    Open();
    ASSERT_GE(book->PageCount(), 4);
    const std::vector<CollectionPage> pages = book->Pages();
    RunFrames(240);  // the child looks at the first page a while
    EXPECT_EQ(ReadyOf(*book, PagePaths(pages[1])), static_cast<int>(PagePaths(pages[1]).size()))
        << "the next page is ready before it is turned to";

    book->NextPage();
    RunFrames(2);  // the turn happens at the end of the frame it is asked in
    ASSERT_EQ(book->PageIndex(), 1);
    EXPECT_EQ(PicturesHeld(), CellsShown()) << "every cell of the turned-to page has its picture at once";

    for (int page = 2; page <= 3; ++page) {
        RunFrames(240);
        book->NextPage();
        RunFrames(2);
    }
    ASSERT_EQ(book->PageIndex(), 3);
    EXPECT_EQ(ReadyOf(*book, PagePaths(pages[0])), 0) << "pages far away are let go";
    EXPECT_EQ(ReadyOf(*book, PagePaths(pages[2])), static_cast<int>(PagePaths(pages[2]).size()));
    size_t nearby = PagePaths(pages[2]).size() + PagePaths(pages[3]).size();
    if (pages.size() > 4) nearby += PagePaths(pages[4]).size();
    EXPECT_LE(book->PicturesAhead(), nearby) << "no more than the shown page and one either side";
}

namespace {

struct Placed {
    Vec2 position, size;
    bool operator==(const Placed&) const = default;
};

/// Where every group and card of the shown page stands, as the layout left it.
std::vector<Placed> Places(const MyCollectionPanel& book) {
    std::vector<Placed> places;
    auto note = [&](const Object& o) {
        const auto* rect = o.Get<RectTransform>();
        places.push_back({rect->anchoredPosition, rect->sizeDelta});
    };
    for (const auto& team : book.Teams()) {
        note(team->Host());
        for (const auto& cell : team->Knickets) note(cell->Host());
    }
    note(book.content->Host());
    return places;
}

/// The groups of the shown page one under another, none over the next, each tall enough for its cards.
void ExpectGroupsStacked(const MyCollectionPanel& book, const std::string& when) {
    float above = 1e9f;
    for (const auto& team : book.Teams()) {
        Vec3 corners[4];
        team->Host().Get<RectTransform>()->WorldCorners(corners);
        EXPECT_LE(corners[1].y, above + 0.5f) << when << ": " << team->GetTeamName() << " lies over the group above";
        const float rows = static_cast<float>((team->Count() + 5) / 6);
        EXPECT_GT(corners[1].y - corners[0].y, rows * 166) << when << ": " << team->GetTeamName() << " is too short";
        above = corners[0].y;
    }
}

}  // namespace

// The page is laid out whole in the frame it is drawn in: no group waits a frame or two for its height.
TEST_F(CollectionBookTest, APageStandsInPlaceInTheFrameItIsDrawn) {
    for (const Knicket& k : Figures().GetKnickets()) Figures().AddUnlockToKnicket(k);
    Open(0);
    ASSERT_GT(book->Teams().size(), 1u);
    auto settled = [&](const std::string& when) {
        ExpectGroupsStacked(*book, when);
        const std::vector<Placed> drawn = Places(*book);
        LayoutRebuilder::RebuildAll();
        EXPECT_EQ(Places(*book), drawn) << when << ": a later layout pass moved the page";
    };
    settled("opened");
    for (int turn = 0; turn < 3; ++turn) {
        const int before = book->PageIndex();
        turn < 2 ? book->NextPage() : book->PreviousPage();
        for (int frame = 0; frame < 5 && book->PageIndex() == before; ++frame) RunFrames(1);
        // The page is drawn at the end of the frame the turn is asked in.
        RunFrames(1);
        settled("turn " + std::to_string(turn));
    }
}

// Cards move between groups as pages turn; a card shows the colour of the group it stands in now.
TEST_F(CollectionBookTest, ReusedCardsWearTheirOwnGroupsColour) {
    for (const Knicket& k : Figures().GetKnickets()) Figures().AddUnlockToKnicket(k);
    Open();
    ASSERT_GE(book->PageCount(), 3);
    auto expectColours = [&](const std::string& when) {
        for (const auto& team : book->Teams()) {
            const Color ribbon = team->Host().Find("Ribbon")->Get<UiImage>()->color;
            Color tint{};
            for (int tone = 0; tone < 6; ++tone)
                if (kit::Colours(static_cast<kit::Tone>(tone)).main == ribbon)
                    tint = kit::Colours(static_cast<kit::Tone>(tone)).tint;
            for (const auto& cell : team->Knickets)
                EXPECT_EQ(cell->Host().Get<UiImage>()->color, tint)
                    << when << ": a card of " << team->GetTeamName() << " " << cell->GetKnicketName();
        }
    };
    expectColours("first page");
    for (const bool forward : {true, true, false, false}) {
        forward ? book->NextPage() : book->PreviousPage();
        RunFrames(3);
        expectColours("page " + std::to_string(book->PageIndex()));
    }
}
