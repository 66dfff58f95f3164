// The trophy shelf on the cafe's back wall: a plank with a little stand for every trophy, showing the
// cup of the tier it has reached with its own topper, and the trophy prizes that stand beside it.
#include <algorithm>
#include <cctype>

#include "engine/physics/collider.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/sprites.hpp"
#include "engine/scene/object.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/layout_element.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_image.hpp"
#include "hub/cafe/cafe_controller.hpp"
#include "hub/cafe/cafe_prop.hpp"
#include "hub/cafe/cafe_trophy_cell.hpp"
#include "progression/trophies/trophy_controller.hpp"
#include "progression/trophies/trophy_slot.hpp"
#include "scenery/kit/palette.hpp"
#include "scenery/kit/set_pieces.hpp"
#include "scenery/kit/widgets/element.hpp"
#include "scenery/kit/widgets/layout.hpp"
#include "scenery/kit/widgets/words.hpp"
#include "scenery/places/cafe_room.hpp"

namespace knickets::scenery {

using namespace engine;

namespace trophy_shelf {
const Vec3 SHELF_AT{5, 8.6f, -10.9f};
constexpr float SHELF_WIDTH = 13;
constexpr float UNITS_PER_WORLD = 100;  // the shelf's canvas is laid out at 100 units per world unit
constexpr Vec2 CELL_SIZE{210, 260};
constexpr float CELL_GAP = 16;
constexpr float CUP_SIZE = 170;
constexpr float TOP_SIZE = 90;
constexpr int TIER_INDEXES = TrophySlot::TIER_COUNT + 1;  // nothing yet, then one per tier reached

/// Cup colours by tier index: a faint outline before the first tier, then bronze, silver, gold, grape.
Color CupTint(int tier) {
    switch (tier) {
        case 0:
            return kit::Colours(kit::Tone::Grape).tint.WithAlpha(0.55f);
        case 1:
            return kit::Colours(kit::Tone::Peach).main;
        case 2:
            return kit::Colours(kit::Tone::Sky).tint;
        case 3:
            return Color{1, 1, 1, 1};
        default:
            return kit::Colours(kit::Tone::Grape).main;
    }
}

/// A trophy's topper: the picture on its shop's roof, else a star; named after the trophy.
SpriteRef TopperOf(const std::string& trophyId) {
    std::string lower;
    for (char c : trophyId) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    SpriteRef found = Sprites::Find("Goods/" + lower + "-topper.png");
    if (!found) found = kit::InterfaceSprite("star");
    if (!found) return nullptr;
    auto named = std::make_shared<Sprite>(*found);
    named->name = trophyId;
    return named;
}

void BuildCell(Object& root) {
    root.Add<RectTransform>().sizeDelta = CELL_SIZE;
    auto& element = root.Add<LayoutElement>();
    element.preferredWidth = CELL_SIZE.x;
    element.preferredHeight = CELL_SIZE.y;
    auto& cell = root.Add<CafeTrophyCell>();
    kit::Picture(root, "Stand", "pill-button", kit::Colours(kit::Tone::Lemon).main, {CELL_SIZE.x, 40})
        .Host()
        .Get<RectTransform>()
        ->anchoredPosition = {0, -CELL_SIZE.y / 2 + 20};
    for (int tier = 0; tier < TIER_INDEXES; ++tier) {
        UiImage& cup = kit::Picture(root, "Cup" + std::to_string(tier), "trophy", CupTint(tier), Vec2{CUP_SIZE});
        cup.Host().Get<RectTransform>()->anchoredPosition = {0, -10};
        cell.trophyImages.push_back(cup);
        UiImage& top = kit::Picture(cup.Host(), "Top", "star", Color{1, 1, 1, 1}, Vec2{TOP_SIZE});
        top.Host().Get<RectTransform>()->anchoredPosition = {0, CUP_SIZE / 2 + 10};
        cell.trophyTops.push_back(top);
    }
    if (TrophyController* trophies = TrophyController::Instance())
        for (int i = 0; i < trophies->TrophyCount(); ++i)
            if (TrophySlot* slot = trophies->GetTrophySlot(i))
                if (SpriteRef top = TopperOf(slot->TrophyID())) cell.trophyTopSprites.push_back(top);
    Text& mark = kit::Words(root, "QuestionMark", "?", 110, kit::Paper(), 9);
    mark.Host().Get<RectTransform>()->anchoredPosition = {0, 10};
    cell.questionMark = mark.Host();
}

/// Every trophy has its stand on the plank: a row of more than the shelf holds at full size is drawn
/// smaller, its stands kept down on the plank.
void FitToShelf(Object& row) {
    const TrophyController* trophies = TrophyController::Instance();
    const int count = trophies ? trophies->TrophyCount() : 0;
    if (count <= 0) return;
    const float needed = count * CELL_SIZE.x + (count - 1) * CELL_GAP;
    const float fit = std::min(1.f, SHELF_WIDTH * UNITS_PER_WORLD / needed);
    if (fit >= 1) return;
    row.transform.SetLocalScale(Vec3{fit, fit, 1});
    row.Get<RectTransform>()->anchoredPosition = {0, -CELL_SIZE.y / 2 * (1 - fit)};
}

void Prizes(Object& shelf, CafeController& cafe) {
    // Golden prizes for trophies taken to their very top, either side of the shelf.
    const char* ids[] = {"CandyShop", "Cookaroo", "ShopsUnlocked"};
    const char* pictures[] = {"Goods/candyshop-topper.png", "Goods/cookaroo-topper.png", "Interface/star.png"};
    const Vec3 places[] = {{-SHELF_WIDTH / 2 - 1.6f, -1, 0.4f}, {SHELF_WIDTH / 2 + 1.6f, -1, 0.4f}, {0, 3.5f, 0.3f}};
    for (int i = 0; i < 3; ++i) {
        Object& prize = kit::Cutout(shelf, std::string("Prize") + ids[i], pictures[i], places[i], 1.8f);
        auto& prop = prize.Add<CafeProp>();
        prop.trophyID = ids[i];
        cafe.props.push_back(prop);
    }
}
}  // namespace trophy_shelf

void TrophyShelf(Object& room, CafeController& cafe) {
    using namespace trophy_shelf;
    Object& shelf = room.AddChild(CafeController::TROPHIES);
    shelf.transform.SetLocalPosition(SHELF_AT);
    auto mesh = [&](const char* name, std::shared_ptr<Mesh> m, Color c, Vec3 at) {
        kit::Block(shelf, name, std::move(m), c, at);
    };
    // The plank first: merged, the parts draw in the order made, and it stands in front of the board.
    mesh("Plank", Mesh::RoundedBox({SHELF_WIDTH + 1.4f, 0.4f, 1.0f}, 0.15f), Color::Hex("#c98a5e"), {0, -1.1f, 0.4f});
    mesh("Board", Mesh::RoundedBox({SHELF_WIDTH + 1, 4.4f, 0.2f}, 0.4f), kit::Colours(kit::Tone::Grape).tint,
         {0, 1.2f, 0});
    kit::MergeSolids(shelf);
    auto& hit = shelf.Add<BoxCollider>();
    hit.SetSize({SHELF_WIDTH + 1, 4.6f, 1.2f});
    hit.SetCenter({0, 1.2f, 0.4f});

    Object& canvasObject = shelf.AddChild("ShelfCanvas");
    canvasObject.transform.SetLocalPosition({0, 0.3f, 0.35f});
    canvasObject.transform.SetLocalEuler({0, 180, 0});  // the canvas faces -z; turn it to the room
    canvasObject.transform.SetLocalScale(Vec3{1 / UNITS_PER_WORLD});
    canvasObject.Add<Canvas>().mode = Canvas::Mode::World;
    canvasObject.Add<RectTransform>().sizeDelta = {SHELF_WIDTH * UNITS_PER_WORLD, CELL_SIZE.y};
    Object& row = kit::Row(canvasObject, CELL_GAP);
    FitToShelf(row);
    cafe.canvasContentParent = row;
    cafe.cafeCell = BuildCell;
    Prizes(shelf, cafe);
}

}  // namespace knickets::scenery
