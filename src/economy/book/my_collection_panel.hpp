#pragma once
// The collection book: every figure of the catalogue by team, the child's own in colour and the rest as
// silhouettes still to find, in pages of at most 75 that scroll. Only the shown page's cells exist, and
// they are reused from page to page, so even a full book of 816 stays light. The pictures of the pages
// either side are loaded ahead, a few a frame, so that turning a page finds them ready.
#include <array>
#include <string>
#include <vector>

#include "economy/book/collection_page.hpp"
#include "economy/book/page_pictures.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"
#include "engine/render/sprite.hpp"
#include "framework/panels/panel.hpp"

namespace engine {
class Object;
class RectTransform;
class ScrollRect;
class Scrollbar;
class Text;
}  // namespace engine

namespace knickets {

class KnicketDetailsPanel;
class MyCollectionKnicket;
class MyCollectionTeam;
class PageControls;

class MyCollectionPanel : public Panel {
public:
    /// What the book is narrowed to; "default" lets everything through.
    struct Filter {
        std::string team = "default";
        std::string rarity = "default";
        std::string series = "default";
        std::string misc = "default";
    };
    static constexpr float SCROLL_SECONDS = 0.25f;

    // Set when the book is built.
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::Scrollbar> scrollBar;
    /// Makes one empty group under the given parent.
    std::function<MyCollectionTeam&(engine::Object& parent)> teamContainer;
    engine::Ref<engine::RectTransform> content;
    engine::Ref<engine::Text> totalCollectedCount;
    engine::Ref<engine::Text> myKnicketsTitle;
    std::array<engine::SpriteRef, 6> rarityBadges;  // common, rare, ultra rare, limited, special, doll exclusive
    engine::Ref<engine::Object> parkingParent;
    engine::Ref<PageControls> pageControls;
    /// The side of a cell's picture, in interface units: the pictures are read no larger than that is drawn.
    float cellPictureSide = 0;
    Filter filter;

    // The book's buttons.
    void NextPage();
    void PreviousPage();
    void ShowFavs();
    void ShowNew();
    void Clear();
    void UpdateList();
    void ScrollToNextTeam();
    void ScrollToPreviousTeam();
    void StopScrolling();
    void LoadMap();
    void LoadCafe();
    void BacktoScene();
    /// The filter has changed: the book is built again from it.
    void OnApplied();

    void ScrollToKnicket(const Knicket& knicket);
    engine::SpriteRef GetKnicketRarityBadgeImage(const std::string& rarity) const;
    KnicketDetailsPanel* DetailsPanel() const;
    void UpdateName();

    int PageIndex() const { return pageIndex_; }
    int PageCount() const { return static_cast<int>(pages_.size()); }
    const std::vector<CollectionPage>& Pages() const { return pages_; }
    const std::vector<engine::Ref<MyCollectionTeam>>& Teams() const { return teams_; }
    bool CollectionIsLoading() const { return collectionIsLoading_; }
    /// A picture of the shown page or one beside it that is loaded already; null when it is not (yet).
    engine::SpriteRef ReadyPicture(const std::string& path) const;
    /// A cell's picture: held ready, or loaded now within this frame's share; nothing when it must wait.
    std::optional<engine::SpriteRef> Picture(const std::string& path) { return pictures_.Get(path); }
    /// Pictures the book holds ready beyond its cells' own: those of the shown page and its neighbours.
    size_t PicturesAhead() const { return pictures_.Held(); }

    void Wake() override;
    void Start() override;
    void Close() override;
    void LateUpdate() override;

private:
    engine::Routine UpdateCollection(bool reloadCollection);
    void LoadCollection();
    void LoadCollectionWithFilter(const std::vector<Knicket>& filtered);
    void DrawPage();
    void KeepNearbyPictures();
    /// The least power of two of pixels that the cells' pictures are drawn within; 0 when unknown.
    int PictureSidePixels() const;
    void UnloadList();
    void ScrollToRect(float y);
    void ScrollToTeam(int direction);
    engine::Routine ScrollRoutine(float y);
    engine::Routine ScrollToKnicketIE(Knicket knicket);
    void TurnTo(int page);

    std::vector<engine::Ref<MyCollectionTeam>> teams_;
    std::vector<engine::Ref<MyCollectionTeam>> pooledTeams_;
    std::vector<engine::Ref<MyCollectionKnicket>> pooledKnickets_;
    std::vector<CollectionPage> pages_;
    int pageIndex_ = 0;
    bool showingNew_ = false;
    bool showingFavs_ = false;
    bool isDefault_ = true;
    bool collectionIsLoading_ = false;
    engine::RoutineHandle scrolling_;
    PagePictures pictures_;
};

}  // namespace knickets
