// Writes widgets_pause.png and widgets_round_end.png: pop-ups made of the kit's widgets over a street,
// for a person to look at beside the look we aim for.
#include <gtest/gtest.h>

#include "engine/anim/animator.hpp"
#include "engine/anim/tweens.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/light.hpp"
#include "engine/render/render_fixture.hpp"
#include "engine/scene/object.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/layout_rebuilder.hpp"
#include "engine/ui/rect_transform.hpp"
#include "framework/localization/localization.hpp"
#include "framework/panels/panel_manager.hpp"
#include "scenery/kit/coin_counter.hpp"
#include "scenery/kit/effects.hpp"
#include "scenery/kit/figure.hpp"
#include "scenery/kit/set_pieces.hpp"
#include "scenery/kit/widgets/buttons.hpp"
#include "scenery/kit/widgets/counter_pill.hpp"
#include "scenery/kit/widgets/element.hpp"
#include "scenery/kit/widgets/grid.hpp"
#include "scenery/kit/widgets/layout.hpp"
#include "scenery/kit/widgets/popup.hpp"
#include "scenery/kit/widgets/progress_bar.hpp"
#include "scenery/kit/widgets/tabs.hpp"
#include "scenery/kit/widgets/words.hpp"

using namespace engine;
using namespace knickets;

namespace {
// Lays pop-ups made of kit widgets over a street and saves pictures of them. SetUp builds the
// backdrop, the canvas with its panel manager, and a top bar, so each test adds just its own
// pop-up and hands it to ShowAndDraw. That helper reloads the panels, shows the one given, runs
// frames and writes the file. The widgets are nested through rows, columns, grids and tab pages,
// which leaves most positions to the layout.
constexpr float SET_WIDTH = 24;

// Empty types that give kit::Popup a panel type to create. Each test has its own canvas, so the
// book test can use PausePanel again.
class PausePanel : public Panel {};
class EndPanel : public Panel {};

class WidgetPictures : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        Animators::Install();
        Tweens::Install();
        LayoutRebuilder::Install();
        // Loaded before any widget is made, since titles and buttons are given as localization
        // terms.
        ASSERT_TRUE(Localization::Load());
        Display::Close();
        ASSERT_TRUE(Display::Open({1280, 720, false, "Knickets widgets"}));
        Backdrop();
        Object& canvasObject = Root("Canvas");
        canvasObject.Add<Canvas>().referenceResolution = {1280, 720};
        canvasObject.Add<RectTransform>();
        manager = &canvasObject.Add<PanelManager>();
        // Has to be set before TopBar, which builds onto it.
        canvas = &canvasObject;
        TopBar();
    }
    void TearDown() override {
        Display::Close();
        RenderTest::TearDown();
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) Engine::RunFrame(false);
    }

    void Backdrop() {
        Object& cameraObject = Root("Camera");
        auto& camera = cameraObject.Add<Camera>();
        camera.backgroundColor = kit::SkyBlue();
        camera.fieldOfView = 32;
        // Raised a little and aimed slightly down, at the middle of a street whose shops stand at
        // z 0.
        cameraObject.transform.SetPosition({0, 2.6f, 15});
        cameraObject.transform.LookAt({0, 2.2f, 0});
        Object& sun = Root("Sun");
        sun.Add<Light>();
        sun.transform.SetEuler({45, 160, 0});
        Object& set = Root("Set");
        kit::Hills(set, SET_WIDTH, -5);
        kit::Cloud(set, {6, 5.6f, -3}, 1.6f);
        kit::Cloud(set, {-7, 5.2f, -3}, 1.8f);
        kit::Street(set, SET_WIDTH);
        kit::ShopFront(set, {"Bakery", "Cake Drop", kit::Tone::Pink, 3.6f, {}, "Knickets/Discovered/1-003.png"},
                       {3.4f, 0, 0});
        kit::ShopFront(set, {"Sweets", "Candy Shop", kit::Tone::Lemon, 3.6f, {}, "Knickets/Discovered/3-009.png"},
                       {-3.4f, 0, 0});
        kit::Figure(set, "1-023", {5.2f, 0, 1.8f});
    }

    void TopBar() {
        Object& bar = kit::Row(*canvas);
        auto& rect = *bar.Get<RectTransform>();
        // Anchors and pivot share the top left corner, so the bar stays pinned there at any canvas
        // size. With y growing upwards, the offset {GAP, -GAP} moves it right and down, into the
        // screen.
        rect.anchorMin = rect.anchorMax = rect.pivot = {0, 1};
        rect.anchoredPosition = {kit::GAP, -kit::GAP};
        kit::Counter(bar, "coin", 120);
        kit::Counter(bar, "gem", 7);
        auto& pause = kit::RoundButton(*canvas, "Pause", "pause", kit::Tone::Grape);
        auto& pauseRect = *pause.Host().Get<RectTransform>();
        // The mirror image for the top right corner, where moving inwards means a negative x as
        // well.
        pauseRect.anchorMin = pauseRect.anchorMax = pauseRect.pivot = {1, 1};
        pauseRect.anchoredPosition = {-kit::GAP, -kit::GAP};
    }

    void ShowAndDraw(Panel& panel, const char* file) {
        // Needed here as well as after SetUp's work, because the test has made its pop-up since
        // then and the manager has to take it in before Show.
        manager->ReloadAllPanels();
        panel.Show();
        Frames(40);  // past the pop-in
        const Image frame = Draw();
        // A failure ends this helper and is recorded, but the test that called it goes on.
        ASSERT_TRUE(frame.SavePng(file));
    }

    Object* canvas = nullptr;
    PanelManager* manager = nullptr;
};
}  // namespace

TEST_F(WidgetPictures, PausePopup) {
    auto [panel, card] = kit::Popup<PausePanel>(*canvas, "PausePanel/Title", kit::Tone::Sky, {720, 320});
    Object& row = kit::Row(card);
    kit::RoundButton(row, "Quit", "house", kit::Tone::Peach);
    kit::RoundButton(row, "Restart", "restart", kit::Tone::Sky);
    kit::PillButton(row, "Resume", "PausePanel/Resume", kit::Tone::Mint, 300, "play");
    ShowAndDraw(panel, "widgets_pause.png");
    // Checked after the drawing, once the title and the button have asked for their words.
    EXPECT_TRUE(Localization::AbsentTerms().empty());
}

TEST_F(WidgetPictures, EndOfRoundPopup) {
    auto [panel, card] = kit::Popup<EndPanel>(*canvas, "EndGamePanel/Title", kit::Tone::Pink, {680, 470});
    Object& row = kit::Row(card, kit::GAP * 2);
    // An element of fixed size keeps a place in the row for the rays and the figure, which are
    // positioned by hand inside it.
    Object& hero = kit::Element(row, "Hero", {260, 280}).Host();
    // Added before the figure, so that the rays are drawn behind it.
    kit::RayBurst(hero, {0, 0, 0}, 170, kit::Tone::Lemon);
    kit::PanelFigure(hero, "2-001", {0, -130}, 250);
    Object& side = kit::Column(row, kit::GAP / 2);
    kit::Words(side, "Score", "27", 96, kit::Colours(kit::Tone::Lemon).main, 10);
    Object& won = kit::Row(side, kit::GAP / 2);
    kit::Picture(won, "Coin", "coin", Color{1, 1, 1, 1}, {64, 64});
    kit::Words(won, "Won", "+8", 56, kit::Paper(), 7);
    kit::ProgressBar(side, 280, 0.62f);
    Object& footer = kit::Footer(card);
    kit::RoundButton(footer, "Again", "restart", kit::Tone::Sky);
    kit::PillButton(footer, "Done", "", kit::Tone::Mint, 180, "tick");
    ShowAndDraw(panel, "widgets_round_end.png");
}

TEST_F(WidgetPictures, BookOfCards) {
    auto [panel, card] = kit::Popup<PausePanel>(*canvas, "Store/Title/CakeDrop", kit::Tone::Grape, {760, 560});
    kit::TabStrip& tabs = kit::Tabs(
        card, {{"Store/Title/CakeDrop", kit::Tone::Pink}, {"Store/Title/Groverly", kit::Tone::Mint}}, {540, 340});
    // The grid has the same size as the pages given to Tabs; change the two together.
    Object& grid = kit::Grid(tabs.Page(0), {540, 340});
    const char* names[] = {"Twirlabel", "Loafy Lou", "", "Crumbo", "", "Wishwick", "Minty Twirl"};
    int n = 1;
    for (const char* name : names) {
        // A card without a name gets no picture path and leaves n alone, so the picture numbers
        // run from 1 without gaps. The zeros are fixed text, so this naming holds for up to nine
        // named cards.
        const std::string picture = *name ? "Knickets/Discovered/1-00" + std::to_string(n++) + ".png" : "";
        kit::GridCard(grid, picture, name, kit::Tone::Pink);
    }
    // The second page is filled while the first is still showing, so that selecting it later has
    // something to reveal.
    kit::GridCard(kit::Grid(tabs.Page(1), {540, 340}), "Knickets/Discovered/2-001.png", "Pipsy", kit::Tone::Mint);
    ShowAndDraw(panel, "widgets_book.png");
    tabs.Select(1);  // after a first drawing, so the tabs must redraw
    Frames(2);
    ASSERT_TRUE(Draw().SavePng("widgets_book_second_tab.png"));
}
