// The sticker editor as a child uses it, by touch through the real scene: a background, figures and
// emotes pulled out of the list, moved, pinched, turned, binned and brought back, a brush stroke, a sticker
// bought with gems, and the saved picture read back from the gallery folder, pixel by pixel.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "driver.hpp"
#include "economy/collection/knicket_manager.hpp"
#include "economy/profile/player_currency.hpp"
#include "engine/core/time.hpp"
#include "engine/device/gallery.hpp"
#include "engine/device/permissions.hpp"
#include "engine/render/image.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprites.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/text/font.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_image.hpp"
#include "framework/permissions/camera_roll_picker.hpp"
#include "framework/permissions/permission_manager.hpp"
#include "framework/services/master_controller.hpp"
#include "minigames/puzzle/sticker_editor/background_lists.hpp"
#include "minigames/puzzle/sticker_editor/generic_list_item.hpp"
#include "minigames/puzzle/sticker_editor/knicket_sticker.hpp"
#include "minigames/puzzle/sticker_editor/list_fill.hpp"
#include "minigames/puzzle/sticker_editor/stationery_shop_controller.hpp"
#include "minigames/puzzle/sticker_editor/sticker_list_populators.hpp"
#include "minigames/puzzle/sticker_editor/sticker_picker.hpp"
#include "minigames/puzzle/sticker_editor/undo_stack.hpp"
#include "progression/quests/quest_controller.hpp"
#include "round_steps.hpp"

namespace {

namespace fs = std::filesystem;
using namespace knickets::stationery_shop;
using engine::Vec2;

// World y runs up from the bottom of the screen and touch y runs down from the top, so At and
// inPicture turn one into the other by subtracting from this height: world y 600 is touch y 120.
constexpr int HEIGHT = 720;
// The gestures advance in steps of this length, so that each finger move gets game time of its own
// before the next one.
constexpr float FRAME = 1.f / 60;
constexpr float LIST_DELAY = 0.7f;  // a list button acts half a second after the tap

// A point in touch coordinates, with y counted down from the top of the screen; engine positions
// have to go through At first.
struct Pixel {
    int x = 0, y = 0;
};

// Throws instead of returning null, so callers can chain straight off the reference, and a missing
// object ends the test with its name in the message.
engine::Object& Named(const std::string& name) {
    engine::Object* found = engine::FindObject(name);
    if (!found) throw std::runtime_error("nothing named " + name);
    return *found;
}

// The offset is in world units with y up and is added before the flip. An object at (300, 400)
// with offset {20, 10} gives x 320 and y 720 - 410 = 310, which is higher on the screen than the
// object's centre.
Pixel At(const engine::Object& object, Vec2 offset = {0, 0}) {
    const engine::Vec3 p = object.transform.Position();
    return {static_cast<int>(std::lround(p.x + offset.x)), HEIGHT - static_cast<int>(std::lround(p.y + offset.y))};
}

// Reads the children afresh on each call. Destroyed children are skipped but switched-off ones are
// counted, so a sticker dropped in the bin still appears here. The pointers are borrowed from the
// scene.
std::vector<KnicketSticker*> Stickers() {
    std::vector<KnicketSticker*> all;
    engine::Object& area = Named("Stickers");
    for (int i = 0; i < area.ChildCount(); ++i)
        if (auto* s = area.Child(i).Get<KnicketSticker>(); s && !area.Child(i).IsDestroyed()) all.push_back(s);
    return all;
}

std::vector<fs::path> SavedPictures() {
    std::vector<fs::path> files;
    std::error_code ec;
    // With an error code the iterator comes out empty when the folder does not exist, so a gallery
    // that nothing has been saved to reads as no pictures instead of throwing. Directory order is
    // unspecified, so the tests use the count, or the front entry of a list of one.
    for (const auto& entry : fs::directory_iterator(engine::Gallery::Folder(), ec))
        if (entry.path().extension() == ".png") files.push_back(entry.path());
    return files;
}

// Each of the three colour channels has to be within the tolerance on its own; alpha is not
// compared.
bool Near(engine::Color c, engine::Color want, float tolerance = 0.16f) {
    return std::abs(c.r - want.r) < tolerance && std::abs(c.g - want.g) < tolerance &&
           std::abs(c.b - want.b) < tolerance;
}

// Every test gets a fresh fixture with its own launch, and begins in the editor's main menu with
// the meadow as background and the photos permission granted. The tests drive the editor through
// touches and keys, and read its objects directly to check the outcome.
class StickerEditor : public ::testing::Test {
protected:
    // The order matters: the catalogue is reached through the running game, so the figures are
    // unlocked after the start, and the editor is fetched once the how-to is passed. A fatal
    // failure here makes gtest skip the test body, which is why the tests use editor without
    // checking it again.
    void SetUp() override {
        // The permission service outlives a launch: every test starts with the photos allowed.
        if (auto* permissions = dynamic_cast<engine::DesktopPermissions*>(&engine::Permissions::Service()))
            permissions->Set(knickets::PermissionManager::WRITE_EXTERNAL_STORAGE,
                             engine::DesktopPermissions::Answer::Granted);
        driver.Start();
        driver.Goto("StationeryShop");
        OwnFirstTeam();
        ASSERT_TRUE(drive::ThroughHowTo(driver)) << "the editor opens after its how-to";
        editor = StationeryShopController::Instance();
        ASSERT_NE(editor, nullptr);
        driver.Until("meadow", 5);
        driver.Tap("meadow");
        driver.Wait(0.2f);
        ASSERT_EQ(editor->State(), States::MainMenu);
    }

    /// The first team's figures, all but its last one.
    void OwnFirstTeam() {
        knickets::KnicketManager& catalogue = knickets::MasterController::Instance()->GetKnicketManager();
        // Needs at least one team in the catalogue, and at least two figures in it for the one
        // named in owned to be unlocked.
        team = catalogue.GetTeams().front();
        const auto figures = catalogue.GetKnicketsForTeam(team);
        // Adding to i instead of subtracting from size() keeps the unsigned arithmetic from
        // wrapping on an empty list. With five figures, indexes 0 to 3 are unlocked and 4 stays
        // locked.
        for (size_t i = 0; i + 1 < figures.size(); ++i) catalogue.AddUnlockToKnicket(figures[i]);
        owned = figures.front().Name;
    }

    // For the buttons that act with a delay; the wait leaves 0.2 seconds after the button has
    // acted. Taps that place a sticker work at once and go straight through driver.Tap, as do
    // tests that must look before this wait is over.
    void TapList(const std::string& name) {
        driver.Tap(name);
        driver.Wait(LIST_DELAY);
    }
    /// A finger from `from` to `to` in `steps` frames, then lifted.
    void Drag(Pixel from, Pixel to, int steps = 12, int finger = 0) {
        driver.Down(finger, from.x, from.y);
        // The press gets a frame of its own, so that it is seen as a touch at the starting point
        // before the finger moves.
        driver.Wait(FRAME);
        for (int s = 1; s <= steps; ++s) {
            // Multiplying before dividing keeps the rounding small and makes the last step land
            // exactly on the target. From x 100 to 250 in 12 steps, the first move goes to 100 +
            // 150 / 12 = 112 and the twelfth to 250.
            driver.Move(finger, from.x + (to.x - from.x) * s / steps, from.y + (to.y - from.y) * s / steps);
            driver.Wait(FRAME);
        }
        driver.Up(finger, to.x, to.y);
        driver.Wait(FRAME * 2);
    }
    // Uses the button on the screen; the device's back key is tested separately through
    // driver.Key("Escape").
    void Back() {
        driver.Tap("Back");
        driver.Wait(0.1f);
    }

    drive::Driver driver{drive::Launch{.seed = 3, .now = "2026-03-02T13:15:30", .skipTutorial = true}};
    // Borrowed from the scene, not owned. The test that leaves for the main street does not touch
    // it after the scene has changed.
    StationeryShopController* editor = nullptr;
    std::string team, owned;
};

// One sticker goes through the whole test, and each part starts from the state the last one left,
// so the undo counts and the scale of 3 carry over. The reference stays good through the bin
// because a binned sticker is switched off, not destroyed.
TEST_F(StickerEditor, StickersAreMovedPinchedTurnedBinnedAndUndone) {
    TapList("Knickets by Team");
    ASSERT_EQ(editor->State(), States::TeamPicking);
    TapList(team);
    ASSERT_EQ(editor->State(), States::KnicketPickingTeam);
    driver.Tap(owned);
    driver.Wait(FRAME * 2);
    ASSERT_EQ(Stickers().size(), 1u) << "a tap puts the figure on the picture";
    KnicketSticker& sticker = *Stickers().front();
    StickerPicker& picker = *StickerPicker::Instance();
    UndoStack& undo = *UndoStack::Instance();
    // Placing the figure is itself an action that can be undone, so the count starts at one. The
    // long drag below makes it two and the nudge leaves it there.
    EXPECT_EQ(undo.Count(), 1u);

    // A drag keeps the finger's grip and leaves one record; a nudge under 10 units leaves none.
    const Vec2 start = sticker.LocalPosition();
    // Gripping the sticker off its centre is the point of the check: if it jumped to centre itself
    // under the finger, it would end 170 units to the right and 10 higher, outside the tolerance
    // of 3.
    Pixel p = At(sticker.Host(), {20, 10});
    Drag(p, {p.x + 150, p.y});
    EXPECT_NEAR(sticker.LocalPosition().x, start.x + 150, 3);
    EXPECT_NEAR(sticker.LocalPosition().y, start.y, 3);
    p = At(sticker.Host());
    Drag(p, {p.x + 4, p.y}, 2);
    EXPECT_EQ(undo.Count(), 2u);

    // Two fingers spread and turned a quarter: bigger, and turned the way the fingers went.
    const Pixel c = At(sticker.Host());
    // The fingers start 40 pixels either side of the centre. Step s puts them at radius 40 + 8s
    // and angle 9s degrees, so step 10 ends at radius 120 and 90 degrees: 120 / 40 is the scale of
    // 3 expected below. Finger 1 goes up the screen and finger 0 down, which is anticlockwise.
    driver.Down(0, c.x - 40, c.y);
    driver.Down(1, c.x + 40, c.y);
    driver.Wait(FRAME);
    for (int s = 1; s <= 10; ++s) {
        const float a = glm::radians(9.f * s), r = 40 + 8.f * s;
        driver.Move(0, c.x - static_cast<int>(r * std::cos(a)), c.y + static_cast<int>(r * std::sin(a)));
        driver.Move(1, c.x + static_cast<int>(r * std::cos(a)), c.y - static_cast<int>(r * std::sin(a)));
        driver.Wait(FRAME);
    }
    // The tolerance leaves room for the finger positions being cut to whole pixels.
    EXPECT_NEAR(sticker.Xform().LocalScale().x, 3.0f, 0.15f) << "the scale follows the fingers' spread";
    // Adding a full turn before the remainder makes the two ways of writing the same angle equal:
    // -270 becomes 90, and 90 becomes 450 and then 90 again.
    EXPECT_NEAR(std::fmod(sticker.Xform().LocalEuler().z + 360, 360.f), 90, 3) << "turned anticlockwise";
    // Lifting one finger ends the pinch; the other does not drag.
    driver.Up(1, c.x, c.y - 120);
    driver.Wait(FRAME);
    const Vec2 held = sticker.LocalPosition();
    driver.Move(0, c.x - 120, c.y + 60);
    driver.Wait(FRAME * 2);
    EXPECT_EQ(sticker.LocalPosition(), held);
    // The remaining finger has to be lifted too, so that the next gesture starts with no touches
    // down.
    driver.Up(0, c.x - 120, c.y + 60);
    driver.Wait(FRAME * 2);

    // A spread far beyond the picture stops at the largest size.
    driver.Down(0, c.x - 10, c.y);
    driver.Down(1, c.x + 10, c.y);
    driver.Wait(FRAME);
    // The spread goes from 20 pixels to 1200, which is 60 times; applied to a scale of 3 that
    // would be 180, so the result can only be the limit itself.
    driver.Move(0, c.x - 600, c.y);
    driver.Move(1, c.x + 600, c.y);
    driver.Wait(FRAME);
    EXPECT_FLOAT_EQ(sticker.Xform().LocalScale().x, picker.maxSize);
    driver.Up(0, c.x - 600, c.y);
    driver.Up(1, c.x + 600, c.y);
    driver.Wait(FRAME * 2);
    // The whole two-finger gesture is one record, so a single undo goes from the largest size back
    // to the scale of 3.
    undo.UndoLastAction();  // back to the pinch before
    driver.Wait(FRAME * 2);
    EXPECT_NEAR(sticker.Xform().LocalScale().x, 3.0f, 0.15f);

    // Over the bin it turns invalid; let go there, it pops away, and undo brings it back where it was.
    const Vec2 beforeBin = sticker.LocalPosition();
    driver.Down(0, At(sticker.Host()).x, At(sticker.Host()).y);
    driver.Wait(FRAME);
    ASSERT_TRUE(Named("Delete").ActiveInHierarchy()) << "the bin shows while a sticker is chosen";
    const Pixel bin = At(Named("Delete"));
    for (int s = 1; s <= 10; ++s) {
        // The start is read again on each step because the sticker follows the finger, so each
        // step covers s tenths of the gap that is left, not of the whole way. After five steps
        // about 15 percent remains (0.9 x 0.8 x 0.7 x 0.6 x 0.5), and the tenth step covers all
        // the rest.
        const Pixel from = At(sticker.Host());
        driver.Move(0, from.x + (bin.x - from.x) * s / 10, from.y + (bin.y - from.y) * s / 10);
        driver.Wait(FRAME);
    }
    driver.Move(0, bin.x, bin.y);
    driver.Wait(FRAME);
    EXPECT_FALSE(sticker.Valid());
    driver.Up(0, bin.x, bin.y);
    // Long enough for the sticker to finish popping away, since its host is switched off by the
    // time of the checks below.
    driver.Wait(1.3f);
    EXPECT_TRUE(sticker.Dead());
    EXPECT_FALSE(sticker.Host().ActiveSelf()) << "switched off, kept for undo";
    EXPECT_TRUE(Named("Undo").ActiveInHierarchy());
    driver.Tap("Undo");
    driver.Wait(FRAME * 3);
    EXPECT_TRUE(sticker.Host().ActiveSelf());
    EXPECT_FALSE(sticker.Dead());
    EXPECT_NEAR(sticker.LocalPosition().x, beforeBin.x, 1);
    EXPECT_NEAR(sticker.Xform().LocalScale().x, 3.0f, 0.15f);

    // A second sticker from the list, then undo: the new one goes, and the first does not move.
    driver.Tap(owned);
    driver.Wait(FRAME * 2);
    ASSERT_EQ(Stickers().size(), 2u);
    const Vec2 first = sticker.LocalPosition();
    undo.UndoLastAction();
    driver.Wait(FRAME * 2);
    // Stickers() counts switched-off hosts as well, so one left means that undoing a placement
    // takes the new object away instead of hiding it as the bin does.
    EXPECT_EQ(Stickers().size(), 1u);
    EXPECT_EQ(sticker.LocalPosition(), first);
    EXPECT_EQ(driver.Faults(), 0);
}

// The points touched on the screen are kept in drop, from and to, and looked up again in the saved
// file, so that what was done to the picture and what was written out are compared at the same
// places.
TEST_F(StickerEditor, APictureIsPaintedSavedAndReadBack) {
    // An emote lifted out to the right and dropped on the picture lands under the finger.
    TapList("Emotes");
    TapList("Smiles");
    ASSERT_EQ(editor->State(), States::EmotePickingType);
    const engine::Object& picture = Named("Picture");
    const Pixel item = At(Named("grin"));
    const Pixel drop = At(picture, {-120, 80});
    Drag(item, drop, 16);
    ASSERT_EQ(Stickers().size(), 1u) << "the dragged emote became a sticker";
    EXPECT_LT(std::abs(At(Stickers().front()->Host()).x - drop.x), 4);

    // A stroke with the first brush, across the sky.
    Back();
    // The list of smiles lies two menus deep: the first Back leads to EmotePicking and this one to
    // MainMenu.
    Back();
    ASSERT_EQ(editor->State(), States::MainMenu);
    TapList("Brushes");
    ASSERT_EQ(editor->State(), States::EffectPicking);
    const Pixel from = At(picture, {40, 120}), to = At(picture, {240, 120});
    Drag(from, to, 20);
    engine::Object& strokes = Named("Strokes");
    ASSERT_EQ(strokes.ChildCount(), 1);
    auto* particles = strokes.Child(0).Get<engine::ParticleSystem>();
    ASSERT_NE(particles, nullptr);
    // The drag makes 20 moves of 10 pixels, so more than 30 particles is on average more than one
    // for each move: the line is filled in between the touches.
    EXPECT_GT(particles->ParticleCount(), 30) << "the stroke follows the finger";
    EXPECT_TRUE(Stickers().front()->Valid()) << "painting over a sticker leaves it alone";

    driver.Tap("Camera");
    driver.Wait(0.4f);
    // Holds copies of the paths as they are after the first save, so the first file can still be
    // found once a second one exists.
    const std::vector<fs::path> saved = SavedPictures();
    ASSERT_EQ(saved.size(), 1u);
    driver.Wait(StationeryShopController::SAVED_DIALOG_DELAY + 0.5f);  // the flash fades, the dialog pops in
    driver.Tap("Tick");
    driver.Wait(0.4f);

    const auto image = engine::Image::Load(saved.front().string());
    ASSERT_TRUE(image);
    ASSERT_EQ(image->width, 1024);
    ASSERT_EQ(image->height, 768);
    engine::Vec3 corners[4];
    picture.Get<engine::RectTransform>()->WorldCorners(corners);
    // Takes a screen point to the file's pixel at the same place in the picture. Here u runs left
    // to right and v bottom to top, while image rows run downwards, hence 1 - v. Scaling by 1023
    // and 767 keeps the far edges on the last column and row; the centre gives (511, 383). The
    // point must lie inside the picture.
    const auto inPicture = [&](Pixel p) {
        const float u = (static_cast<float>(p.x) - corners[0].x) / (corners[2].x - corners[0].x);
        const float v = (static_cast<float>(HEIGHT - p.y) - corners[0].y) / (corners[2].y - corners[0].y);
        return image->At(static_cast<int>(u * 1023), static_cast<int>((1 - v) * 767));
    };
    const Pixel mid{(from.x + to.x) / 2, from.y};
    // Comparing two channels instead of an exact colour lets the stroke blend with the background
    // beneath it.
    EXPECT_GT(inPicture(mid).r, inPicture(mid).b + 0.2f) << "the pink stroke is in the picture";
    const engine::Color face = inPicture(drop);
    EXPECT_TRUE(face.r > 0.8f && face.g > 0.55f && face.b < 0.5f) << "the yellow face is in the picture";
    // Where the camera button lies over the picture, the file shows the meadow's grass.
    const engine::Color grass = inPicture(At(Named("Camera")));
    EXPECT_GT(grass.g, grass.r) << "no buttons in the picture";
    // A point well away from the stroke, so that a file coloured pink all over would not pass.
    EXPECT_FALSE(Near(inPicture(At(picture, {-250, -150})), engine::Color::Hex("#ff6fae")));

    // The same second again: a second file, the first untouched.
    const auto firstBytes = fs::file_size(saved.front());
    driver.Tap("Camera");
    driver.Wait(0.4f);
    EXPECT_EQ(SavedPictures().size(), 2u);
    EXPECT_EQ(fs::file_size(saved.front()), firstBytes);
    driver.Wait(StationeryShopController::SAVED_DIALOG_DELAY + 0.5f);  // the flash fades, the dialog pops in
    driver.Tap("Tick");
    driver.Wait(0.5f);
    Back();
    // This is a count of holds, not a flag: whatever stops the picture taking touches adds one and
    // has to take it off again. A single hold left over would keep the count above zero.
    EXPECT_EQ(StickerPicker::Instance()->TouchesDisabledCount(), 0) << "the dialog gave its hold back";
    EXPECT_EQ(driver.Faults(), 0);
}

TEST_F(StickerEditor, AFailedSaveSaysSoAndKeepsThePicture) {
    TapList("Emotes");
    TapList("Smiles");
    driver.Tap("grin");
    driver.Wait(FRAME * 2);
    ASSERT_EQ(Stickers().size(), 1u);
    // A gallery folder that cannot be made: a file stands where its parent should be.
    const fs::path blocked = fs::path(engine::Gallery::Folder()).parent_path() / "blocked";
    // Nothing has been saved yet, so the gallery folder's parent may not exist, and the blocking
    // file could not be written without it.
    fs::create_directories(blocked.parent_path());
    // The unnamed stream is closed at the end of this statement, so the file is on disk before the
    // folder is pointed beneath it.
    std::ofstream(blocked) << "not a folder";
    // The folder setting is shared by the whole process and is put back further down. The checks
    // in between are EXPECTs, so a failed one does not skip the restoring.
    const std::string good = engine::Gallery::Folder();
    engine::Gallery::SetFolder((blocked / "Knickets").string());
    driver.Tap("Camera");
    driver.Wait(0.5f);
    // A failed save has to end the picture-taking just as a good one does.
    EXPECT_FALSE(editor->TakingPicture());
    const drive::Look look = driver.LookNow();
    EXPECT_NE(std::find(look.panels.begin(), look.panels.end(), "DialogPanel"), look.panels.end());
    EXPECT_NE(std::find_if(look.texts.begin(), look.texts.end(),
                           [](const std::string& t) { return t.find("could not be saved") != std::string::npos; }),
              look.texts.end());
    driver.Tap("Tick");
    driver.Wait(0.3f);
    EXPECT_EQ(Stickers().size(), 1u) << "the picture is still there";

    // The back key while the dialog is up closes only the dialog.
    driver.Tap("Camera");
    driver.Wait(0.5f);
    driver.Key("Escape");
    driver.Wait(0.3f);
    EXPECT_EQ(driver.LookNow().scene, "Knickets_StationeryShop");
    EXPECT_EQ(Stickers().size(), 1u);

    // SavedPictures looks in whichever folder is set, so the good one has to be back before the
    // count. The two failed tries left nothing in it, and the third leaves one file.
    engine::Gallery::SetFolder(good);
    driver.Tap("Camera");
    driver.Wait(0.4f);
    EXPECT_EQ(SavedPictures().size(), 1u) << "the next try saves";
    EXPECT_EQ(driver.Faults(), 0);
}

TEST_F(StickerEditor, TwoQuickPressesSaveOnceAndACutShortDragLetsGo) {
    int reports = 0;
    knickets::QuestController::Instance()->OnAddProgress.Add(
        [&reports](knickets::ObjectiveType type, knickets::Scenes, float) {
            if (type == knickets::ObjectiveType::StationeryShop_SavePicture) ++reports;
        });
    driver.Tap("Camera");
    // Three frames are a twentieth of a second, so the second press comes while the first picture
    // is still being taken.
    driver.Wait(FRAME * 3);
    driver.Tap("Camera");
    driver.Wait(0.5f);
    EXPECT_EQ(SavedPictures().size(), 1u) << "one picture for a double press";
    EXPECT_EQ(reports, 2) << "every press counts for the quests";
    driver.Wait(StationeryShopController::SAVED_DIALOG_DELAY + 0.5f);
    driver.Tap("Tick");
    driver.Wait(0.5f);
    EXPECT_EQ(StickerPicker::Instance()->TouchesDisabledCount(), 0);

    // A sticker on its way out of the list when the list goes: the picture takes touches again.
    TapList("Emotes");
    TapList("Smiles");
    const Pixel from = At(Named("grin"));
    // Done by hand instead of with Drag because the finger has to stay down while the list is
    // closed under it. Six moves of 15 pixels bring it 90 to the right, which is where it is
    // lifted at the end.
    driver.Down(0, from.x, from.y);
    driver.Wait(FRAME);
    for (int s = 1; s <= 6; ++s) {
        driver.Move(0, from.x + 15 * s, from.y);
        driver.Wait(FRAME);
    }
    ASSERT_TRUE(GenericListItem::ItemIsBeingDragged());
    // An item on its way out of the list holds off the picture's touches, so that the same finger
    // does not move stickers as well.
    EXPECT_EQ(StickerPicker::Instance()->TouchesDisabledCount(), 1);
    driver.Key("Escape");
    driver.Wait(FRAME * 2);
    EXPECT_EQ(editor->State(), States::EmotePicking);
    EXPECT_FALSE(GenericListItem::ItemIsBeingDragged());
    EXPECT_EQ(StickerPicker::Instance()->TouchesDisabledCount(), 0);
    // The finger is lifted after its item has gone with the list, and this late release must not
    // drop a sticker on the picture.
    driver.Up(0, from.x + 90, from.y);
    driver.Wait(FRAME * 2);
    EXPECT_TRUE(Stickers().empty());
    EXPECT_EQ(driver.Faults(), 0);
}

TEST_F(StickerEditor, WithoutThePhotosPermissionASaveAsksThenExplains) {
    auto* permissions = dynamic_cast<engine::DesktopPermissions*>(&engine::Permissions::Service());
    ASSERT_NE(permissions, nullptr);
    // With this answer the permission is still open to being asked for, and the question is then
    // refused. That takes the editor through both messages in turn: first the explanation before
    // asking, then the one about the settings.
    permissions->Set(knickets::PermissionManager::WRITE_EXTERNAL_STORAGE,
                     engine::DesktopPermissions::Answer::DenyOnAsk);
    // Looks at the screen anew on each call and searches for a part of a text, so that the wording
    // around it can change without breaking the test.
    const auto saysSomething = [&](const std::string& words) {
        const drive::Look look = driver.LookNow();
        return std::any_of(look.texts.begin(), look.texts.end(),
                           [&](const std::string& t) { return t.find(words) != std::string::npos; });
    };
    driver.Tap("Camera");
    driver.Wait(0.4f);
    EXPECT_TRUE(saysSomething("Ask a grown-up to tap Allow")) << "the first press explains and asks";
    driver.Tap("Tick");
    // The system's question comes and goes; coming back, the save is tried again and now explains the setting.
    driver.Wait(1);
    EXPECT_TRUE(saysSomething("in the device's settings"));
    EXPECT_TRUE(SavedPictures().empty());
    driver.Tap("Tick");
    driver.Wait(0.4f);
    // Stands for the setting being changed outside the game: the next press saves with no further
    // question.
    permissions->Set(knickets::PermissionManager::WRITE_EXTERNAL_STORAGE, engine::DesktopPermissions::Answer::Granted);
    driver.Tap("Camera");
    driver.Wait(0.4f);
    EXPECT_EQ(SavedPictures().size(), 1u);
    EXPECT_EQ(driver.Faults(), 0);
}

TEST_F(StickerEditor, LockedStickersAreBoughtWithGems) {
    knickets::PlayerCurrency& wallet = *knickets::PlayerCurrency::Instance();
    // Ten gems are exactly what the first sticker costs: buying it leaves zero, so the cake
    // further down cannot be paid for.
    wallet.Gems = 10;
    TapList("Emotes");
    TapList("Party");
    ASSERT_TRUE(Named("confetti").Find("Lock")->ActiveSelf()) << "a sticker of a pack not bought is locked";
    driver.Tap("confetti");
    driver.Wait(0.4f);
    EXPECT_TRUE(Stickers().empty()) << "a locked sticker asks first";
    EXPECT_TRUE(Named("Gems").ActiveInHierarchy()) << "the gems show beside the question";
    driver.Tap("Tick");
    driver.Wait(0.4f);
    EXPECT_EQ(wallet.Gems.Value(), 0);
    // The purchase is kept as a preference named after the pack and the sticker. A missing entry
    // reads as an empty text and fails the comparison.
    EXPECT_EQ(driver.Pref("StationeryShop_Bought_Party_confetti").value_or(""), "1");
    EXPECT_FALSE(Named("confetti").Find("Lock")->ActiveSelf());
    driver.Tap("confetti");
    driver.Wait(FRAME * 2);
    // Buying only unlocks. If the purchase had also placed the sticker, this second tap would make
    // two.
    EXPECT_EQ(Stickers().size(), 1u);

    // Without the gems the store opens on its gem page, and nothing unlocks.
    driver.Tap("cake");
    driver.Wait(0.4f);
    driver.Tap("Tick");
    driver.Wait(0.6f);
    const drive::Look look = driver.LookNow();
    EXPECT_NE(std::find(look.panels.begin(), look.panels.end(), "IAPPanel"), look.panels.end());
    EXPECT_TRUE(Named("cake").Find("Lock")->ActiveSelf());
    EXPECT_EQ(driver.Faults(), 0);
}

TEST_F(StickerEditor, APhotoFromTheGalleryBecomesABackground) {
    fs::create_directories(engine::Gallery::Folder());
    const engine::Color lilac = engine::Color::Hex("#a980f0");
    // The photo's size differs from the 1024 by 768 of the game's own backgrounds, so the size
    // checked at the end is enough to tell that the photo is what is shown.
    ASSERT_TRUE(engine::Image(64, 48, lilac).SavePng((fs::path(engine::Gallery::Folder()) / "holiday.png").string()));
    TapList("Backgrounds");
    ASSERT_EQ(editor->State(), States::BackgroundPicking);
    driver.Tap("CameraRoll");
    driver.Wait(0.5f);
    const drive::Look look = driver.LookNow();
    ASSERT_NE(std::find(look.panels.begin(), look.panels.end(), "GallerySheet"), look.panels.end());
    driver.Tap("Photo");
    driver.Wait(0.5f);
    // Inside the editor the photo is listed second, after the gallery button, and chosen like the others.
    engine::Object& listed = Named("CameraRollBackground");
    // Sibling indexes start at zero, so 1 is the place right after the gallery button.
    EXPECT_EQ(listed.SiblingIndex(), 1);
    EXPECT_TRUE(driver.Pref(knickets::CameraRollPicker::LAST_CAMERA_ROLL_PATH).has_value());
    driver.Tap("CameraRollBackground");
    driver.Wait(0.7f);
    const engine::SpriteRef shown = editor->background->sprite;
    ASSERT_TRUE(shown && shown->texture);
    EXPECT_EQ(shown->size, Vec2(64, 48));
    EXPECT_EQ(editor->State(), States::BackgroundPicking) << "the list stays open";
    EXPECT_EQ(driver.Faults(), 0);
}

TEST_F(StickerEditor, TheListsShowSmallCopiesAndOnlyThePickedBackgroundIsLoadedWhole) {
    // The six backgrounds not picked are held only as small copies on their cards.
    auto wholeBackgrounds = [] {
        // Keeps full-size files such as Backgrounds/meadow.png and drops those under
        // Backgrounds/Thumbnails/. Sorting makes the comparison with a fixed list independent of
        // the order in which pictures are held.
        std::vector<std::string> held;
        for (const std::string& file : engine::Sprites::HeldPictures())
            if (file.starts_with("Backgrounds/") && !file.starts_with("Backgrounds/Thumbnails/")) held.push_back(file);
        std::sort(held.begin(), held.end());
        return held;
    };
    const engine::SpriteRef meadow = editor->background->sprite;
    ASSERT_TRUE(meadow && meadow->texture);
    EXPECT_EQ(meadow->size, Vec2(1024, 768)) << "the picked background is the whole picture";
    EXPECT_EQ(wholeBackgrounds(), std::vector<std::string>{"Backgrounds/meadow.png"});

    TapList("Backgrounds");
    driver.Until("beach", 5);
    const engine::Object* card = Named("BackgroundList").Find("beach");
    ASSERT_NE(card, nullptr);
    // A card may carry images of other kinds, so only sprites named under Backgrounds/ are
    // counted. Each has to be 256 by 192, a quarter of the full width and height and so a
    // sixteenth of the pixels.
    int shown = 0;
    for (const engine::UiImage* image : card->GetAllInChildren<engine::UiImage>(true))
        if (image->sprite && image->sprite->name.starts_with("Backgrounds/")) {
            EXPECT_EQ(image->sprite->size, Vec2(256, 192)) << image->sprite->name;
            ++shown;
        }
    EXPECT_EQ(shown, 1) << "the card shows its background";
    driver.Tap("beach");
    driver.Wait(LIST_DELAY);
    const engine::SpriteRef beach = editor->background->sprite;
    ASSERT_TRUE(beach && beach->texture);
    EXPECT_EQ(beach->name, "Backgrounds/beach");
    EXPECT_EQ(beach->size, Vec2(1024, 768));
    // The meadow may still be held, since the variable above still refers to its sprite, so two
    // files are allowed and a third is not. Sprite names carry no extension, while the held files
    // do.
    for (const std::string& file : wholeBackgrounds())
        EXPECT_TRUE(file == "Backgrounds/beach.png" || file == "Backgrounds/meadow.png") << file << " is held whole";
    EXPECT_EQ(driver.Faults(), 0);
}

// Each press goes up exactly one level: from the team's figures to the teams, to the main menu,
// and from there out to the main street.
TEST_F(StickerEditor, TheBackKeyWalksUpTheMenus) {
    TapList("Knickets by Team");
    TapList(team);
    driver.Key("Escape");
    driver.Wait(0.1f);
    EXPECT_EQ(editor->State(), States::TeamPicking);
    driver.Key("Escape");
    driver.Wait(0.1f);
    EXPECT_EQ(editor->State(), States::MainMenu);
    driver.Key("Escape");
    driver.Until("Knickets_MainStreet", 10);
    EXPECT_EQ(driver.LookNow().scene, "Knickets_MainStreet");
    EXPECT_EQ(driver.Faults(), 0);
}

TEST_F(StickerEditor, AFigureListCutOffWhileFillingIsFilledWholeNextTime) {
    const auto managers = engine::FindObjectsOfType<StationeryShopKnicketManager>(true);
    ASSERT_EQ(managers.size(), 1u);
    StationeryShopKnicketManager& figures = *managers.front();
    figures.frameBudgetSeconds = 0;  // a figure a frame, so that hiding the list surely cuts the fill off
    knickets::KnicketManager& catalogue = knickets::MasterController::Instance()->GetKnicketManager();
    const int size = static_cast<int>(catalogue.GetKnicketsForTeam(team).size());
    // The team has to be larger than what a few frames can list at one figure a frame, or the fill
    // would be complete before it could be cut off.
    ASSERT_GT(size, 8);
    // Destroyed children can still hang on the list while it is being refilled, so they are left
    // out of the count.
    auto listed = [&] {
        int live = 0;
        for (int i = 0; i < figures.list->ChildCount(); ++i) live += figures.list->Child(i).IsDestroyed() ? 0 : 1;
        return live;
    };

    TapList("Knickets by Team");
    // TapList would wait 0.2 seconds past the button's delay, time for about 12 figures at one a
    // frame; the shorter wait leaves about three.
    driver.Tap(team);
    driver.Wait(0.5f + 3 * FRAME);  // the team button acts half a second after the tap
    EXPECT_GE(listed(), 1) << "the list shows at once";
    Back();
    ASSERT_EQ(editor->State(), States::TeamPicking);
    ASSERT_LT(listed(), size) << "the fill was cut off";

    TapList(team);
    // One frame for each figure, as the budget is still zero, and a little over.
    driver.Wait(static_cast<float>(size) * FRAME + 0.2f);
    EXPECT_EQ(listed(), size) << "the same team again lists every figure";

    // A season's list has its title in the child's language.
    auto lists = engine::FindObjectsOfType<StationeryShopGenericStickerListManager>(true);
    ASSERT_EQ(lists.size(), 1u);
    figures.frameBudgetSeconds = LIST_FRAME_BUDGET_SECONDS;
    lists.front()->FillListForSeason(1);
    driver.Wait(2);
    EXPECT_EQ(figures.listTitle->text, "Season 1");
    // The season is filled into the same list as the team, so an exact count also shows that no
    // figure of the team was left behind.
    EXPECT_EQ(listed(), static_cast<int>(catalogue.GetKnicketsForSeason(1).size()));
    EXPECT_EQ(driver.Faults(), 0);
}

TEST_F(StickerEditor, TheTeamButtonsAndAFigureListOpenWithTheirLettersAlreadyDrawn) {
    // Letters are drawn when a text is first drawn on screen, so these frames are drawn.
    auto drawn = [&](int frames) {
        for (int i = 0; i < frames; ++i) driver.Step(true);
    };
    // Two drawn frames first, so that the letters of the menu already on screen are counted before
    // the starting number is taken.
    drawn(2);
    const uint64_t before = engine::Font::GlyphsDrawn();
    TapList("Knickets by Team");
    ASSERT_EQ(editor->State(), States::TeamPicking);
    drawn(30);
    EXPECT_EQ(engine::Font::GlyphsDrawn(), before) << "the team buttons drew letters as they opened";
    TapList(team);
    drawn(60);
    EXPECT_EQ(engine::Font::GlyphsDrawn(), before) << "the figure list drew letters as it filled";
}

// A fill that only looked at the time already spent would see 4 of 5 ms used after two entries and
// start a third, ending at 6; the test tells that apart from one that allows for the next entry's
// length.
TEST_F(StickerEditor, AListFillStopsBeforeAnEntryThatWouldTakeTheFramePastItsBudget) {
    // Entries of about 2 ms against a budget of 5: two fit a frame, and the third would end past it.
    constexpr int ENTRIES = 9, FIT = 2;
    constexpr auto ENTRY_TIME = std::chrono::milliseconds(2);
    std::vector<int64_t> frameOf;
    // Spins on the clock instead of sleeping, because a sleep can overrun by more than the entry's
    // own 2 ms. The frame number is noted first, so that entries can be grouped by the frame they
    // were made in.
    auto busy = [&](size_t) {
        frameOf.push_back(engine::Time::FrameCount());
        const auto until = std::chrono::steady_clock::now() + ENTRY_TIME;
        while (std::chrono::steady_clock::now() < until) {
        }
    };
    bool done = false;
    editor->StartRoutine(FillOverFrames(
        ENTRIES, busy, [&] { done = true; }, 0.005));
    // At two entries a frame nine need five frames, and half a second allows about 30. The routine
    // uses this test's locals by reference, so it has to be finished before they go out of scope.
    driver.Wait(0.5f);
    ASSERT_TRUE(done);
    ASSERT_EQ(frameOf.size(), static_cast<size_t>(ENTRIES));
    auto most = std::ptrdiff_t{0};
    for (const int64_t frame : frameOf) most = std::max(most, std::count(frameOf.begin(), frameOf.end(), frame));
    // An upper limit instead of an equality: on a slow machine fewer entries may fit a frame, but
    // more than two cannot.
    EXPECT_LE(most, FIT) << "entries made in one frame";
}

TEST_F(StickerEditor, APickedBackgroundShowsOnceItHasArrivedTheOldOneStayingTillThen) {
    const auto lists = engine::FindObjectsOfType<StationeryShopBackgroundsPopulator>(true);
    ASSERT_EQ(lists.size(), 1u);
    const engine::SpriteRef meadow = editor->background->sprite;
    ASSERT_TRUE(meadow);
    TapList("Backgrounds");
    driver.Until("beach", 5);

    // A choice replaced by another before it shows is never shown.
    driver.Tap("beach");
    // Well inside the button's half second, so the first choice is still waiting when the second
    // is made.
    driver.Wait(0.1f);
    EXPECT_EQ(editor->background->sprite, meadow);
    driver.Tap("night");
    driver.Wait(LIST_DELAY);
    ASSERT_TRUE(editor->background->sprite);
    EXPECT_EQ(editor->background->sprite->name, "Backgrounds/night");

    // Without the button's delay the picture shows the moment it is whole on the graphics card, and
    // the one before stays on the board every frame until then.
    lists.front()->delayTime = 0;
    const engine::SpriteRef night = editor->background->sprite;
    driver.Tap("beach");
    int frames = 0;
    // The limit of 120 steps ends the loop if the picture does not arrive, and the name check then
    // fails because the night is still shown. A board that went blank in between would also end
    // the loop, and be caught by the assertion after it.
    for (; frames < 120 && editor->background->sprite == night; ++frames) driver.Step(false);
    const engine::SpriteRef beach = editor->background->sprite;
    ASSERT_TRUE(beach && beach->texture);
    EXPECT_EQ(beach->name, "Backgrounds/beach");
    EXPECT_EQ(beach->size, Vec2(1024, 768));
    // A change within the first step would leave the counter at 1, so this asks for at least two
    // steps between tap and picture.
    EXPECT_GT(frames, 1) << "the picture is read and sent over some frames, not in the tap's";
    // Picked again, a picture still on screen somewhere is not read again.
    driver.Tap("night");
    driver.Step(false);
    EXPECT_EQ(editor->background->sprite, night);
    EXPECT_EQ(driver.Faults(), 0);
}

}  // namespace
