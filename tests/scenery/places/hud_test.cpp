// The hub's HUD over the streets and the town: the buttons of each place, and a street that still
// scrolls under it.
#include <set>

#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "framework/panels/panel_manager.hpp"
#include "hub/hud/hud_panel.hpp"
#include "scenery/places/hub_places_fixture.hpp"
#include "scenery/places/master_parts.hpp"

using namespace knickets;
using engine::Vec2;

namespace {

// Puts the hub's panels under an object of their own, apart from any place, so a test can arrange
// the HUD alone or load a street beneath it.
class HudTest : public HubPlacesTest {
protected:
    void SetUp() override {
        HubPlacesTest::SetUp();
        engine::Object& master = Root("Master");
        engine::Object& canvas = master.AddChild("Canvas");
        canvas.Add<engine::Canvas>();
        canvas.Add<engine::RectTransform>();
        canvas.Add<PanelManager>();
        scenery::BuildHubPanels(canvas);
        // Without this, entering a street would take the panels away with the old scene and leave
        // `hud` dangling.
        engine::SceneManager::KeepAcrossLoads(master);
        RunFrames(1);
        PanelManager::Instance()->ReloadAllPanels();
        hud = PanelManager::Instance()->GetPanel<HUDPanel>();
        ASSERT_NE(hud, nullptr);
    }
    // A button counts only if it and all its parents are active; one that is missing altogether is
    // treated like a hidden one.
    std::set<std::string> Showing() const {
        std::set<std::string> names;
        // Only these names are looked for, so a new HUD button goes unnoticed until it is added
        // here.
        for (const char* name : {"MapButton", "CafeButton", "BookButton", "QuestsButton", "SettingsButton",
                                 "CustomiseButton", "GetItemsButton"})
            if (engine::Object* o = hud->Host().Find(name); o && o->ActiveInHierarchy()) names.insert(name);
        return names;
    }
    HUDPanel* hud = nullptr;
};

TEST_F(HudTest, EachPlaceShowsItsOwnButtons) {
    ASSERT_NE(hud, nullptr);
    const std::pair<Scenes, std::set<std::string>> places[] = {
        {Scenes::MainStreet, {"MapButton", "CafeButton", "BookButton", "QuestsButton", "SettingsButton"}},
        {Scenes::Pipwick, {"CafeButton", "BookButton", "QuestsButton", "SettingsButton"}},
        // The cafe arranges its room and opens its store beside the quests; the map leads out.
        {Scenes::Cafe,
         {"MapButton", "BookButton", "QuestsButton", "SettingsButton", "CustomiseButton", "GetItemsButton"}},
    };
    // The same HUD is rearranged each time, so buttons must also be switched off and on again: the
    // map button shows on the street, goes in the town and returns in the cafe.
    for (const auto& [place, buttons] : places) {
        hud->ArrangeFor(place);
        EXPECT_EQ(Showing(), buttons) << EnumText(place);
    }
    hud->ArrangeFor(Scenes::MyCollection);
    EXPECT_FALSE(hud->Host().ActiveSelf()) << "the book hides the HUD";
}

TEST_F(HudTest, TheStreetStillScrollsUnderTheHud) {
    Enter(Scenes::MainStreet);
    hud->ArrangeFor(Scenes::MainStreet);
    hud->Show();
    RunFrames(2);
    const float before = MainCamera().Xform().Position().x;
    // The finger goes 400 pixels left over 12 frames, about 33 a frame. If the HUD took the touch,
    // the camera would stay where it was.
    Down({900, 400});
    Drag({900, 400}, {500, 400}, 12);
    Up({500, 400});
    RunSeconds(0.5f);
    EXPECT_GT(std::abs(MainCamera().Xform().Position().x - before), 1) << "the HUD leaves the street free";
    Shot("main_street_hud.png");
}

}  // namespace
