// Where elements land: anchors on screens of every shape, and rows, columns and grids.
#include <gtest/gtest.h>

#include "engine/ui/aspect_ratio_fitter.hpp"
#include "engine/ui/content_size_fitter.hpp"
#include "engine/ui/grid_layout_group.hpp"
#include "engine/ui/layout_element.hpp"
#include "engine/ui/layout_group.hpp"
#include "engine/ui/rect_geometry.hpp"
#include "ui_fixture.hpp"

using namespace engine;

// Shared tools for measuring where elements landed. They read world corners instead of the
// layout's own fields, so a test checks the final place on screen.
class Layout : public UiTest {
protected:
    /// Left and top edges of a child measured from its group's top left corner, and its size.
    struct Placed {
        float left, top, width, height;
    };
    // Corners run bottom left, top left, top right, bottom right. World y grows upwards, so the
    // distance from the top is the group's y minus the child's. This holds for elements that are
    // not turned, and gives canvas units when the canvas scale is 1.
    static Placed PlacedIn(const RectTransform& group, const RectTransform& child) {
        Vec3 g[4], c[4];
        group.WorldCorners(g);
        child.WorldCorners(c);
        return {c[1].x - g[1].x, g[1].y - c[1].y, c[2].x - c[1].x, c[1].y - c[0].y};
    }
    // The tolerance absorbs rounding from shares such as 230 / 3. The text names the case and
    // child in a failure.
    static void ExpectPlaced(const Placed& got, const Placed& want, const std::string& what) {
        EXPECT_NEAR(got.left, want.left, 0.01f) << what;
        EXPECT_NEAR(got.top, want.top, 0.01f) << what;
        EXPECT_NEAR(got.width, want.width, 0.01f) << what;
        EXPECT_NEAR(got.height, want.height, 0.01f) << what;
    }
    /// Three children of 50 by 30 with the given minimum width (preferred stays 50).
    static std::vector<RectTransform*> ThreeChildren(RectTransform& group, float minWidth = 0) {
        std::vector<RectTransform*> kids;
        for (const char* name : {"A", "B", "C"}) {
            RectTransform& kid = Box(group.Host(), name, {0, 0}, {50, 30});
            auto& element = kid.Host().Add<LayoutElement>();
            // The preferred size equals the box's own size, so a child measures the same whether
            // the group reads the element or keeps the rectangle.
            element.preferredWidth = 50;
            element.preferredHeight = 30;
            element.minWidth = minWidth;
            kids.push_back(&kid);
        }
        return kids;
    }
};

TEST_F(Layout, AnchorsHoldTheirCornersOnEveryScreenShape) {
    Canvas& canvas = MakeCanvas();
    canvas.screenMatch = Canvas::ScreenMatch::WidthOrHeight;
    canvas.matchWidthOrHeight = 1;  // the height decides the scale
    RectTransform& badge = Box(canvas, "Badge", {-20, -20}, {100, 50});
    // Anchor and pivot are both the top right corner, so the position of -20, -20 is the gap
    // between that corner and the screen's.
    badge.SetAnchors({1, 1}, {1, 1});
    badge.pivot = {1, 1};
    // The bar is stretched across, so its width of -40 is added to the parent's: with the pivot in
    // the middle, 20 units stay free on either side.
    RectTransform& bar = Box(canvas, "Bar", {0, 0}, {-40, 80});
    bar.SetAnchors({0, 0}, {1, 0});
    bar.pivot = {0.5f, 0};

    // The first four share the reference height and so a scale of 1. The last is 1080 high and
    // scales by 1.5, which catches offsets that forget the scale.
    const Vec2 screens[] = {{960, 720}, {1152, 720}, {1280, 720}, {1680, 720}, {2560, 1080}};
    for (const Vec2 screen : screens) {
        Input::SetScreenSize(screen);
        RunFrames(1);
        const float s = screen.y / 720;
        const std::string shape = std::to_string(int(screen.x)) + "x" + std::to_string(int(screen.y));
        EXPECT_FLOAT_EQ(canvas.ScaleFactor(), s) << shape;
        Vec3 c[4];
        badge.WorldCorners(c);
        // At 2560 by 1080 the badge's top right corner is at 2530, 1050 and its bottom left at
        // 2380, 975.
        EXPECT_NEAR(c[2].x, screen.x - 20 * s, 1e-3f) << shape;
        EXPECT_NEAR(c[2].y, screen.y - 20 * s, 1e-3f) << shape;
        EXPECT_NEAR(c[0].x, screen.x - 120 * s, 1e-3f) << shape;
        EXPECT_NEAR(c[0].y, screen.y - 70 * s, 1e-3f) << shape;
        bar.WorldCorners(c);
        EXPECT_NEAR(c[0].x, 20 * s, 1e-3f) << shape;
        EXPECT_NEAR(c[0].y, 0, 1e-3f) << shape;
        EXPECT_NEAR(c[2].x, screen.x - 20 * s, 1e-3f) << shape;
        EXPECT_NEAR(c[2].y, 80 * s, 1e-3f) << shape;
    }
}

TEST_F(Layout, ScaleFactorMatchesWidthHeightOrBetween) {
    Canvas& canvas = MakeCanvas();
    canvas.screenMatch = Canvas::ScreenMatch::WidthOrHeight;
    Input::SetScreenSize({2560, 720});  // twice as wide as the reference, as tall
    // Width alone gives 2 and height alone gives 1. Half way is the geometric mean, the square
    // root of 2, and not the average of 1.5.
    const std::pair<float, float> table[] = {{0, 2}, {1, 1}, {0.5f, std::sqrt(2.f)}};
    for (const auto& [match, scale] : table) {
        canvas.matchWidthOrHeight = match;
        // No frame runs between the rows, so ScaleFactor has to work from the current settings and
        // not from a value stored by the last frame.
        EXPECT_FLOAT_EQ(canvas.ScaleFactor(), scale) << match;
    }
}

TEST_F(Layout, AnExpandingCanvasKeepsTheWholeReferenceOnEveryShape) {
    Canvas& canvas = MakeCanvas();  // expands, as every canvas does unless told to match
    // A card as big as the reference screen, in the middle: on no shape may any of it be cut.
    RectTransform& card = Box(canvas, "Card", {0, 0}, {1280, 720});
    // The scale is the smaller of the width and height ratios. For 1024 by 768 these are 0.8 and
    // about 1.07, so 0.8 wins and the card shows as 1024 by 576.
    const std::pair<Vec2, float> table[] = {
        {{1024, 768}, 0.8f}, {{1280, 720}, 1}, {{1680, 720}, 1}, {{2560, 1080}, 1.5f}, {{640, 720}, 0.5f}};
    for (const auto& [screen, scale] : table) {
        Input::SetScreenSize(screen);
        RunFrames(1);
        const std::string shape = std::to_string(int(screen.x)) + "x" + std::to_string(int(screen.y));
        EXPECT_FLOAT_EQ(canvas.ScaleFactor(), scale) << shape;
        Vec3 c[4];
        card.WorldCorners(c);
        EXPECT_GE(c[0].x, -1e-3f) << shape;
        EXPECT_GE(c[0].y, -1e-3f) << shape;
        EXPECT_LE(c[2].x, screen.x + 1e-3f) << shape;
        EXPECT_LE(c[2].y, screen.y + 1e-3f) << shape;
        // Fitting inside is not enough, since a tiny card would pass too. One side must match the
        // screen, which shows that the scale is as large as it can be.
        EXPECT_TRUE(std::abs(c[2].x - c[0].x - screen.x) < 1e-2f || std::abs(c[2].y - c[0].y - screen.y) < 1e-2f)
            << "it fills one side of " << shape;
    }
}

TEST_F(Layout, ARowPlacesItsChildrenForEachSetting) {
    // One row setup with the place expected for each of its three children.
    struct Case {
        const char* what;
        float width;
        Alignment alignment;
        bool control, expand;
        // Matters in the last case, where the row is too narrow. Of 100 units, 10 go to padding
        // and 10 to gaps, leaving 80. The minimums take 60, and the other 20 are shared over the
        // 90 that lie between minimum and preferred: each child gets 20 + 30 * 2/9, about 26.67.
        float minWidth;
        Placed a, b, c;
    };
    // The 170 are 10 of padding, three children of 50 and two gaps of 5. The 230 left over give
    // each cell about 76.67 more.
    const float flex = 230.f / 3;  // 400 wide, 170 asked for, shared by three
    // With expanding cells of about 126.67, B starts at 15 + 126.67 whether or not the row sizes
    // it; control decides between a width of 50 and the full cell. In the centred case half of the
    // spare 230 goes in front, 10 + 115 = 125, and half of the spare height above, (100 - 30) / 2
    // = 35.
    const Case cases[] = {
        {"fixed sizes from the left",
         400,
         Alignment::UpperLeft,
         false,
         false,
         0,
         {10, 0, 50, 30},
         {65, 0, 50, 30},
         {120, 0, 50, 30}},
        {"expanding cells, sizes kept",
         400,
         Alignment::UpperLeft,
         false,
         true,
         0,
         {10, 0, 50, 30},
         {15 + 50 + flex, 0, 50, 30},
         {20 + 2 * (50 + flex), 0, 50, 30}},
        {"expanding and sized by the row",
         400,
         Alignment::UpperLeft,
         true,
         true,
         0,
         {10, 0, 50 + flex, 30},
         {15 + 50 + flex, 0, 50 + flex, 30},
         {20 + 2 * (50 + flex), 0, 50 + flex, 30}},
        {"centred in both directions",
         400,
         Alignment::MiddleCenter,
         false,
         false,
         0,
         {125, 35, 50, 30},
         {180, 35, 50, 30},
         {235, 35, 50, 30}},
        {"too narrow: shrunk towards the minimum",
         100,
         Alignment::LowerRight,
         true,
         false,
         20,
         {10, 70, 20 + 30 * (2.f / 9), 30},
         {15 + 20 + 30 * (2.f / 9), 70, 20 + 30 * (2.f / 9), 30},
         {20 + 2 * (20 + 30 * (2.f / 9)), 70, 20 + 30 * (2.f / 9), 30}},
    };
    for (const Case& k : cases) {
        Canvas& canvas = MakeCanvas(k.what);
        RectTransform& row = Box(canvas, "Row", {0, 0}, {k.width, 100}, false);
        auto& group = row.Host().Add<HorizontalLayoutGroup>();
        group.padding.left = 10;
        group.spacing = 5;
        group.childAlignment = k.alignment;
        // When off, the group moves its children but leaves their width alone; when on, it sets
        // the width too.
        group.childControlWidth = k.control;
        group.childForceExpandWidth = k.expand;
        // Kept off in every case so that the vertical place depends on the alignment alone.
        group.childForceExpandHeight = false;
        const auto kids = ThreeChildren(row, k.minWidth);
        RunFrames(1);
        ExpectPlaced(PlacedIn(row, *kids[0]), k.a, std::string(k.what) + ": A");
        ExpectPlaced(PlacedIn(row, *kids[1]), k.b, std::string(k.what) + ": B");
        ExpectPlaced(PlacedIn(row, *kids[2]), k.c, std::string(k.what) + ": C");
        // Takes this row out of play, so that the next case is laid out with its own canvas as the
        // active one.
        canvas.Host().SetActive(false);
    }
}

TEST_F(Layout, AColumnFollowsSiblingOrderSkipsIgnoredChildrenAndFitsItsContent) {
    Canvas& canvas = MakeCanvas();
    // The starting height of 10 is far too small, so the checks below pass only if the fitter
    // really sets it.
    RectTransform& column = Box(canvas, "Column", {0, 0}, {200, 10}, false);
    auto& group = column.Host().Add<VerticalLayoutGroup>();
    group.padding.top = 10;
    group.spacing = 5;
    group.childForceExpandHeight = false;
    group.childForceExpandWidth = false;
    column.Host().Add<ContentSizeFitter>().verticalFit = ContentSizeFitter::Fit::PreferredSize;
    const auto kids = ThreeChildren(column);
    RunFrames(1);
    EXPECT_FLOAT_EQ(column.Size().y, 10 + 30 * 3 + 5 * 2);
    EXPECT_FLOAT_EQ(PlacedIn(column, *kids[0]).top, 10);
    // Padding of 10, then two children of 30 with a gap of 5 after each: 10 + 2 * 35 = 80.
    EXPECT_FLOAT_EQ(PlacedIn(column, *kids[2]).top, 80);

    // The order is now C, A, B, and B no longer takes part, so it adds neither height nor a gap.
    kids[2]->Host().SetAsFirstSibling();
    kids[1]->Host().Get<LayoutElement>()->ignoreLayout = true;
    RectTransform& loose = *kids[1];
    loose.anchoredPosition = {0, 0};
    RunFrames(1);
    EXPECT_FLOAT_EQ(PlacedIn(column, *kids[2]).top, 10) << "C moved to the front";
    // A follows C directly: 10 + 30 + 5 = 45.
    EXPECT_FLOAT_EQ(PlacedIn(column, *kids[0]).top, 45);
    EXPECT_FLOAT_EQ(column.Size().y, 10 + 30 * 2 + 5);
    kids[0]->Host().SetActive(false);
    // No frame runs here. An inactive child is skipped like an ignored one, so 10 of padding and
    // one child of 30 remain.
    LayoutRebuilder::ForceRebuild(column);
    EXPECT_FLOAT_EQ(column.Size().y, 40) << "a rebuild on demand sees the change at once";
}

TEST_F(Layout, AGridFillsRowsFromItsStartCorner) {
    Canvas& canvas = MakeCanvas();
    RectTransform& area = Box(canvas, "Grid", {0, 0}, {300, 300}, false);
    auto& grid = area.Host().Add<GridLayoutGroup>();
    // Two cells and a gap take 210 of the 300 units. A third column would need 320, so each row
    // holds two.
    grid.cellSize = {100, 50};
    grid.spacing = {10, 10};
    std::vector<RectTransform*> cells;
    // The cells start at 1 by 1, so a measured size of 100 by 50 must come from the grid.
    for (int i = 0; i < 5; ++i) cells.push_back(&Box(area.Host(), "Cell" + std::to_string(i), {0, 0}, {1, 1}));
    RunFrames(1);
    const Placed fromUpperLeft[] = {
        {0, 0, 100, 50}, {110, 0, 100, 50}, {0, 60, 100, 50}, {110, 60, 100, 50}, {0, 120, 100, 50}};
    for (int i = 0; i < 5; ++i)
        ExpectPlaced(PlacedIn(area, *cells[i]), fromUpperLeft[i], "upper left " + std::to_string(i));

    // Filling now starts at the bottom right, and the single column turns that into an order from
    // the bottom up.
    grid.startCorner = GridLayoutGroup::Corner::LowerRight;
    grid.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid.constraintCount = 1;
    grid.childAlignment = Alignment::UpperLeft;
    // 290 is exactly five cells and four gaps, so no space is left for the alignment to shift:
    // cell 0 starts at 290 - 50 = 240 and cell 4 at 0.
    area.sizeDelta = {100, 290};
    RunFrames(1);
    // One column of five cells from the bottom: the first cell is the lowest.
    EXPECT_FLOAT_EQ(PlacedIn(area, *cells[0]).top, 240);
    EXPECT_FLOAT_EQ(PlacedIn(area, *cells[4]).top, 0);
    // Axis 1 is the vertical one.
    EXPECT_FLOAT_EQ(grid.PreferredSize(1), 5 * 50 + 4 * 10);
}

TEST_F(Layout, AGraphicRedrawsWhenTheLayoutResizesIt) {
    Canvas& canvas = MakeCanvas();
    RectTransform& column = Box(canvas, "Column", {0, 0}, {200, 10});
    column.Host().Add<VerticalLayoutGroup>();
    column.Host().Add<ContentSizeFitter>().verticalFit = ContentSizeFitter::Fit::PreferredSize;
    // Lets the fitter settle the empty column first, so that this resize is not counted in the
    // version taken next.
    RunFrames(1);
    const uint64_t drawn = column.Host().Get<UiImage>()->Version();
    RunFrames(1);
    EXPECT_EQ(column.Host().Get<UiImage>()->Version(), drawn) << "nothing changed, nothing to redraw";
    // The new children make the column taller. Nothing touches the picture itself, so a higher
    // version can only come from the layout's resize.
    ThreeChildren(column);
    RunFrames(1);
    EXPECT_GT(column.Host().Get<UiImage>()->Version(), drawn);
}

TEST_F(Layout, AspectFitterKeepsTheShape) {
    Canvas& canvas = MakeCanvas();
    RectTransform& frame = Box(canvas, "Frame", {0, 0}, {400, 200}, false);
    RectTransform& photo = Box(frame.Host(), "Photo", {0, 0}, {50, 50});
    auto& fitter = photo.Host().Add<AspectRatioFitter>();
    fitter.aspectRatio = 4.f / 3;
    // The order of the rows matters. Fitting inside 400 by 200 is limited by the height, giving
    // about 266.67 by 200; enveloping is limited by the width, giving 400 by 300. The last mode
    // takes the width it finds, which is the 400 left by the row before, and derives 400 * 3/4 =
    // 300.
    const std::pair<AspectRatioFitter::Mode, Vec2> table[] = {
        {AspectRatioFitter::Mode::FitInParent, {200 * 4.f / 3, 200}},
        {AspectRatioFitter::Mode::EnvelopeParent, {400, 300}},
        {AspectRatioFitter::Mode::WidthControlsHeight, {400, 300}},
    };
    for (const auto& [mode, size] : table) {
        fitter.aspectMode = mode;
        RunFrames(1);
        EXPECT_NEAR(photo.Size().x, size.x, 1e-3f) << int(mode);
        EXPECT_NEAR(photo.Size().y, size.y, 1e-3f) << int(mode);
    }
    // The photo is 400 by 300 about the centre. Turned a quarter it reaches 150 to the sides and
    // 200 up, so the point at height 190 is inside only because of the turn.
    photo.Xform().SetLocalEuler({0, 0, 90});
    EXPECT_TRUE(RectangleContainsScreenPoint(photo, Screen({140, 0})));
    EXPECT_FALSE(RectangleContainsScreenPoint(photo, Screen({160, 0})))
        << "turned a quarter, 300 tall spans 150 across";
    EXPECT_TRUE(RectangleContainsScreenPoint(photo, Screen({0, 190})));
}

namespace {
/// A controller that lays out another tree on demand from inside the pass, as code may do from a hook.
class RebuildsElsewhere : public Component, public LayoutController {
public:
    // Root of the tree to rebuild. While it is null the component does nothing, so it can be added
    // first and given its target afterwards.
    RectTransform* other = nullptr;
    void SetLayout(int axis) override {
        // Acts on the vertical axis only, when the outer pass is in the middle of placing the
        // column's children.
        if (axis == 1 && other) LayoutRebuilder::ForceRebuild(*other);
    }
};
}  // namespace

TEST_F(Layout, ARebuildAskedForInsideAPassLeavesThatPassWhole) {
    Canvas& canvas = MakeCanvas();
    // Starts at the wrong height, as the row below starts at the wrong width, so each tree shows
    // whether its own pass was finished.
    RectTransform& column = Box(canvas, "Column", {0, 0}, {200, 10}, false);
    auto& group = column.Host().Add<VerticalLayoutGroup>();
    group.spacing = 5;
    group.childForceExpandHeight = false;
    column.Host().Add<ContentSizeFitter>().verticalFit = ContentSizeFitter::Fit::PreferredSize;
    const auto kids = ThreeChildren(column);

    // The second tree hangs under its own canvas and shares no element with the column.
    Canvas& otherCanvas = MakeCanvas();
    RectTransform& row = Box(otherCanvas, "Row", {0, 0}, {10, 40}, false);
    row.Host().Add<HorizontalLayoutGroup>().childForceExpandWidth = false;
    row.Host().Add<ContentSizeFitter>().horizontalFit = ContentSizeFitter::Fit::PreferredSize;
    ThreeChildren(row);
    // The first child's own controller runs before its later siblings are placed.
    kids[0]->Host().Add<RebuildsElsewhere>().other = &row;

    // One call has to finish both trees: the row is rebuilt while this pass is still under way.
    LayoutRebuilder::ForceRebuild(column);
    EXPECT_FLOAT_EQ(row.Size().x, 150) << "the tree asked for is laid out";
    EXPECT_FLOAT_EQ(column.Size().y, 30 * 3 + 5 * 2);
    // C is placed after the nested rebuild returns, so it is the child that would be left behind
    // if that rebuild disturbed the outer pass: 2 * (30 + 5) = 70.
    EXPECT_FLOAT_EQ(PlacedIn(column, *kids[2]).top, 70) << "the pass went on over its own tree";
}

TEST_F(Layout, APassPlacesEachLevelInsideTheRectangleItsParentJustTook) {
    Canvas& canvas = MakeCanvas();
    RectTransform& panel = Box(canvas, "Panel", {0, 0}, {400, 200});
    // Anchored to all four sides with a size of -20, so it stays 10 units inside the panel on
    // every side, whatever the panel's size.
    RectTransform& inner = Box(panel.Host(), "Inner", {0, 0}, {-20, -20});
    inner.SetAnchors({0, 0}, {1, 1});
    RectTransform& corner = Box(inner.Host(), "Corner", {0, 0}, {10, 10});
    corner.SetAnchors({1, 1}, {1, 1});
    corner.pivot = {1, 1};
    RunFrames(1);
    // Both versions are taken after the first frame, so the drawing done on creation is not
    // counted.
    const uint64_t cornerDrawn = corner.Host().Get<UiImage>()->Version();
    const uint64_t innerDrawn = inner.Host().Get<UiImage>()->Version();

    // Only the outer element changes; the levels below follow in the same pass.
    for (const Vec2 size : {Vec2{600, 300}, Vec2{100, 80}}) {
        // Names the panel width in a failure, since both sizes run the same checks.
        SCOPED_TRACE(size.x);
        // Grows once and shrinks once. A level placed from its parent's old rectangle would be off
        // in either direction.
        panel.sizeDelta = size;
        RunFrames(1);
        EXPECT_EQ(inner.Size(), size - Vec2(20, 20));
        // The corner's left edge is 10 of inset and 10 of its own width from the panel's right
        // edge: 580 for a panel of 600.
        ExpectPlaced(PlacedIn(panel, corner), {size.x - 20, 10, 10, 10}, "in the inner box's top right corner");
        const Vec3 placed = corner.Xform().Position();
        // Places this one element again from its parent's current rectangle. The comparison is
        // exact, so Apply and the pass must arrive at the very same numbers.
        corner.Apply();
        EXPECT_EQ(corner.Xform().Position(), placed) << "placing it alone agrees with the pass";
    }
    EXPECT_GT(inner.Host().Get<UiImage>()->Version(), innerDrawn) << "resized, so redrawn";
    // A move alone must leave the version as it was, or every layout change would redraw elements
    // whose shape is the same.
    EXPECT_EQ(corner.Host().Get<UiImage>()->Version(), cornerDrawn) << "moved but not resized";
}
