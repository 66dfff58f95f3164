// The vending machine: a tall grape machine fills the left of the screen, its glass window holding the 33
// packs on three shelves, the tray below where a bought pack lands; on the right the three coin buttons,
// bronze, silver and gold, each with the coins the child has of it.
#include "scenery/places/vending_scene.hpp"

#include <array>
#include <string>

#include "economy/vending/mini_pack_dispenser.hpp"
#include "economy/vending/vending_controller.hpp"
#include "economy/vending/vending_panel.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_image.hpp"
#include "scenery/kit/palette.hpp"
#include "scenery/kit/widgets/buttons.hpp"
#include "scenery/kit/widgets/element.hpp"
#include "scenery/kit/widgets/layout.hpp"
#include "scenery/kit/widgets/words.hpp"
#include "scenery/panels/economy_panel_builders.hpp"
#include "scenery/panels/panel_table.hpp"

namespace knickets::scenery {

using namespace engine;
using VendingMachine::MiniPackDispenser;
using VendingMachine::MiniPacks;
using VendingMachine::VendingController;

namespace vending_look {

constexpr Vec2 MACHINE_SIZE{700, 600};
constexpr Vec2 GLASS_SIZE{640, 372};
constexpr Vec2 TRAY_SIZE{420, 120};
// Eleven columns by three shelves make 33 slots, one for each pack. Shelves places pack i on row i
// / 11, so a pack numbered 33 or more would land on a fourth row, below the glass.
constexpr int SHELF_COLUMNS = 11;
constexpr int SHELVES = 3;
constexpr float PACK_SIZE = 70;
constexpr Vec2 BUY_SIZE{400, 120};
constexpr float COIN_SIZE = 80;
const std::array<Color, 3> COIN_TINTS{Color::Hex("#e0915a"), Color::Hex("#dfe6f0"), Color::Hex("#ffe07a")};
const std::array<kit::Tone, 3> BUY_TONES{kit::Tone::Peach, kit::Tone::Sky, kit::Tone::Lemon};

/// Each team's packs share one colour of pack.
std::string PackPictureName(const VendingController& controller, MiniPacks pack) {
    // Teams are numbered by their first appearance in the lookup table, and the loop stops at the
    // row of the wanted pack, when the last number given is that pack's team. This relies on the
    // rows of one team standing together: for rows of teams A, A, B the packs get numbers 0, 0 and
    // 1.
    std::vector<std::string> teams;
    for (const auto& row : controller.lookupTable) {
        if (std::find(teams.begin(), teams.end(), row.team) == teams.end()) teams.push_back(row.team);
        if (row.miniPack == pack) return "mini-pack-" + std::to_string(teams.size() - 1);
    }
    // Reached when no row holds the pack, which includes a table that has not been filled yet.
    return "blind-box";
}

// Puts both anchors on one point of the parent, so the rect keeps its own size instead of
// stretching, and `at` is the offset from that point. An anchor of {0, 1} with {70, -62} means 70
// to the right of and 62 below the top left corner.
Object& Anchored(RectTransform& rect, Vec2 anchor, Vec2 at) {
    rect.anchorMin = rect.anchorMax = anchor;
    rect.anchoredPosition = at;
    return rect.Host();
}

// Builds one slot with a dispenser for each pack and registers the dispenser with the controller,
// in pack order. The controller's lookup table must be filled before this runs, because the
// picture of each pack is chosen from it here.
void Shelves(Object& glass, VendingController& controller) {
    const Vec2 step{GLASS_SIZE.x / SHELF_COLUMNS, GLASS_SIZE.y / SHELVES};
    for (int i = 0; i < VendingMachine::MINI_PACK_COUNT; ++i) {
        const auto pack = static_cast<MiniPacks>(i);
        const int column = i % SHELF_COLUMNS, shelf = i / SHELF_COLUMNS;
        // Positions count from the middle of the glass, with y upwards; the 14 lifts a pack to
        // leave room for its board. A step is about 58.2 by 124, so pack 12 (column 1, shelf 1)
        // sits at x = -320 + 58.2 * 1.5 = -232.7 and y = 186 - 186 + 14 = 14. Packs are 70 wide,
        // so neighbours overlap by about 12.
        const Vec2 at{-GLASS_SIZE.x / 2 + step.x * (column + 0.5f), GLASS_SIZE.y / 2 - step.y * (shelf + 0.5f) + 14};
        if (column == 0) {
            // The shelf board under each row of packs.
            auto& board = kit::Picture(glass, "Shelf", "pill-button", kit::Colours(kit::Tone::Grape).shade,
                                       {GLASS_SIZE.x - 20, 14});
            // A pack reaches 35 below its centre and the board's centre is 38.5 below it. With a
            // height of 14 the board's top edge is at 31.5, so the packs stand slightly into it.
            board.Host().Get<RectTransform>()->anchoredPosition = {0, at.y - PACK_SIZE * 0.55f};
        }
        Object& slot = kit::Element(glass, "Slot" + EnumText(pack), Vec2{PACK_SIZE}).Host();
        slot.Get<RectTransform>()->anchoredPosition = at;
        const std::string picture = PackPictureName(controller, pack);
        auto& dispenser = slot.Add<MiniPackDispenser>();
        dispenser.miniPack = pack;
        // Both pictures start on the same spot with the same image: one for the pack on the shelf,
        // one for the pack that drops.
        dispenser.static_image = kit::Picture(slot, "OnShelf", picture, Color{1, 1, 1, 1}, Vec2{PACK_SIZE});
        dispenser.dynamic_image = kit::Picture(slot, "Dropping", picture, Color{1, 1, 1, 1}, Vec2{PACK_SIZE});
        controller.dispensers.emplace_back(dispenser);
    }
}

// Builds one coin's button and hands its two changing texts to the panel. The tier indexes
// three-element arrays for the name, tone and tint, so it must be 0, 1 or 2; the last switch
// branch stands for 2.
void BuyButton(Object& column, int tier, VendingPanel& panel) {
    BetterButton& button =
        kit::PillButton(column, std::array{"Bronze", "Silver", "Gold"}[tier], "", BUY_TONES[tier], BUY_SIZE.x);
    Object& host = button.Host();
    kit::Picture(host, "Coin", "coin", COIN_TINTS[tier], Vec2{COIN_SIZE})
        .Host()
        .Get<RectTransform>()
        ->anchoredPosition = {-BUY_SIZE.x / 2 + 60, 4};
    // Starts empty and is handed to the panel in the switch below, unlike the cost, which is
    // written once here from PACK_PRICE.
    Text& price = kit::Words(host, "Price", "", 34, kit::Paper(), 4);
    price.Host().Get<RectTransform>()->anchoredPosition = {10, 0};
    price.Host().Get<RectTransform>()->sizeDelta = {220, 44};
    // What a pack costs, on the coin's corner: "x3" of this coin.
    Text& cost = kit::Words(host, "Cost", "x" + std::to_string(VendingPanel::PACK_PRICE), 30, kit::Paper(), 3);
    // The coin is centred at x = -140 and is 80 wide, so its right edge is at -100. This text is
    // centred at {-94, -24}, over the lower right corner.
    cost.Host().Get<RectTransform>()->anchoredPosition = {-BUY_SIZE.x / 2 + 66 + COIN_SIZE / 2, -COIN_SIZE / 2 + 16};
    cost.Host().Get<RectTransform>()->sizeDelta = {64, 34};
    // What the child has of this coin, in a bubble on the button's end.
    Object& bubble = kit::Picture(host, "Have", "pill-button", kit::Ink().WithAlpha(0.35f), {84, 60}).Host();
    bubble.Get<RectTransform>()->anchoredPosition = {BUY_SIZE.x / 2 - 58, 0};
    Text& have = kit::Words(bubble, "Count", "0", 32, kit::Paper(), 3);
    have.Host().Get<RectTransform>()->sizeDelta = {80, 44};
    // The click handlers take no tier, so each coin needs its own handler as well as its own pair
    // of panel fields.
    switch (tier) {
        case 0:
            panel.bronze = price;
            panel.bronzeAvailable = have;
            button.OnClickHandler().Add(panel, &VendingPanel::BronzePressed);
            break;
        case 1:
            panel.silver = price;
            panel.silverAvailable = have;
            button.OnClickHandler().Add(panel, &VendingPanel::SilverPressed);
            break;
        default:
            panel.gold = price;
            panel.goldAvailable = have;
            button.OnClickHandler().Add(panel, &VendingPanel::GoldPressed);
            break;
    }
}

}  // namespace vending_look

// Builds the scene from the back to the front. The controller comes first because the shelves read
// its table and the round buttons call it; the panel comes before the coin buttons, which store
// their texts in it.
void BuildVendingScene(Scene& scene) {
    using namespace vending_look;
    Object& cameraObject = scene.CreateRoot("Camera");
    cameraObject.Add<Camera>().backgroundColor = kit::Colours(kit::Tone::Mint).main;

    Object& controllerObject = scene.CreateRoot("VendingController");
    auto& controller = controllerObject.Add<VendingController>();
    // Has to come before Shelves, or the packs would get the blind box picture.
    controller.FillLookupTable();
    // Looks the controller up at the time of the call instead of capturing this one, so the
    // function holds no reference that could outlive the scene. Without an instance it gives the
    // blind box.
    controller.packPicture = [](MiniPacks pack) {
        const VendingController* c = VendingController::Instance();
        return kit::InterfaceSprite(c ? PackPictureName(*c, pack) : "blind-box");
    };

    Object& canvas = scene.CreateRoot("Canvas");
    canvas.Add<Canvas>();
    canvas.Add<RectTransform>();
    auto& screen = kit::Element(canvas, "VendingPanel", {0, 0});
    screen.Stretch();
    Object& page = screen.Host();
    page.Add<UiImage>().color = kit::Colours(kit::Tone::Mint).main;
    auto& panel = page.Add<VendingPanel>();
    panel.HideWithAnimation = false;

    BetterButton& back = kit::RoundButton(page, "Back", "back", kit::Tone::Sky);
    Anchored(*back.Host().Get<RectTransform>(), {0, 1}, {70, -62});
    back.OnClickHandler().Add(controller, &VendingController::ReturnToStreet);
    BetterButton& info = kit::RoundButton(page, "Information", "sparkle", kit::Tone::Lemon);
    Anchored(*info.Host().Get<RectTransform>(), {1, 1}, {-70, -62});
    info.OnClickHandler().Add(controller, &VendingController::ShowInformation);

    // The machine.
    Object& machine = kit::Picture(page, "Machine", "card", kit::Colours(kit::Tone::Grape).main, MACHINE_SIZE).Host();
    machine.Get<RectTransform>()->anchoredPosition = {-210, -44};
    Text& title = kit::Title(machine, "Store/Title/VendingMachine", 44);
    title.Host().Get<RectTransform>()->anchoredPosition = {0, MACHINE_SIZE.y / 2 - 44};
    title.Host().Get<RectTransform>()->sizeDelta = {MACHINE_SIZE.x - 60, 56};
    Object& glass = kit::Picture(machine, "Glass", "card", kit::Colours(kit::Tone::Sky).tint, GLASS_SIZE).Host();
    glass.Get<RectTransform>()->anchoredPosition = {0, 30};
    Object& trayFrame =
        kit::Picture(machine, "TrayFrame", "card", kit::Colours(kit::Tone::Grape).shade, TRAY_SIZE).Host();
    // The frame's centre is at -300 + 60 + 26 = -214, so it runs from -274 to -154 and meets the
    // lower edge of the glass at -156.
    trayFrame.Get<RectTransform>()->anchoredPosition = {0, -MACHINE_SIZE.y / 2 + TRAY_SIZE.y / 2 + 26};
    // The tray's origin is where a dropped pack comes to rest, low in the tray.
    Object& tray = kit::Element(trayFrame, MiniPackDispenser::TRAY_NAME, {0, 0}).Host();
    tray.Get<RectTransform>()->anchoredPosition = {0, -6};
    Shelves(glass, controller);

    // The coins' buttons.
    Object& column = kit::Column(page, 26);
    // The buttons are 400 wide, so around x = 380 they start at 180, which leaves 40 free beside
    // the machine's right edge at -210 + 350 = 140.
    Anchored(*column.Get<RectTransform>(), {0.5f, 0.5f}, {380, -20});
    for (int tier = 0; tier < 3; ++tier) BuyButton(column, tier, panel);
    ApplyPanelFlags(panel);

    // Hangs from the canvas and not from the page, which makes it a sibling of the vending page
    // instead of a part of it.
    BuildMiniPackOpenPanel(canvas);
}

}  // namespace knickets::scenery
