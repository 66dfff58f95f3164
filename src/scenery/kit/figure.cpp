#include "scenery/kit/figure.hpp"

#include <nlohmann/json.hpp>
#include <optional>

#include "engine/anim/animator.hpp"
#include "engine/anim/tween.hpp"
#include "engine/anim/tweens.hpp"
#include "engine/core/assets.hpp"
#include "engine/core/log.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/sprites.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_image.hpp"
#include "scenery/kit/figure_blink.hpp"
#include "scenery/kit/figure_on_show.hpp"

namespace knickets::kit {

using namespace engine;

namespace {

// Parts sit a little in front of or behind the body, so the depth sort keeps each figure in one piece.
constexpr float FRONT = -0.04f, BEHIND = 0.04f, FURTHER_BEHIND = 0.08f;  // art units, -z is towards the street
constexpr float DISCOVERED_GROUND = 0.93f;  // a single picture's feet, as a fraction down from its top
constexpr float SHADOW_WIDTH = 0.55f;       // of the figure's height
constexpr float PANEL_STAGE_HEIGHT = 1.4f;  // world units: a panel figure moves as a street one this tall

/// Where a picture was cut from the rig's frame: its top left and its size, in frame pixels.
struct Box {
    Vec2 at{0}, size{0};
    Vec2 Middle() const { return at + size / 2.f; }
};

struct RigPoints {
    float size = 512;
    Vec2 face{0}, leftShoulder{0}, rightShoulder{0}, leftHip{0}, rightHip{0}, armPivot{0}, footPivot{0};
    Box bodyBox, faceBox;  // of the body and of both faces; a rig without them has whole-frame pictures
};

Vec2 Point(const nlohmann::json& json, const char* key) {
    const auto& p = json.at(key);
    return {p.at(0).get<float>(), p.at(1).get<float>()};
}

Box BoxOf(const nlohmann::json& json, const char* key, float side) {
    if (!json.contains(key)) return {Vec2{0}, Vec2{side}};
    const auto& b = json.at(key);
    return {{b.at(0).get<float>(), b.at(1).get<float>()}, {b.at(2).get<float>(), b.at(3).get<float>()}};
}

std::optional<RigPoints> ReadRig(const std::string& folder) {
    const auto text = Assets::Text(folder + "rig.json");
    if (!text) return std::nullopt;
    try {
        const auto json = nlohmann::json::parse(*text);
        RigPoints r;
        r.size = json.at("size").get<float>();
        r.face = Point(json, "face");
        r.leftShoulder = Point(json, "leftShoulder");
        r.rightShoulder = Point(json, "rightShoulder");
        r.leftHip = Point(json, "leftHip");
        r.rightHip = Point(json, "rightHip");
        r.armPivot = Point(json, "armPivot");
        r.footPivot = Point(json, "footPivot");
        r.bodyBox = BoxOf(json, "bodyBox", r.size);
        r.faceBox = BoxOf(json, "faceBox", r.size);
        for (const Box& box : {r.bodyBox, r.faceBox})
            if (!(box.size.x > 0 && box.size.y > 0)) {
                Log::Warning(fmt::format("Figure rig '{}' cuts a picture to nothing", folder));
                return std::nullopt;
            }
        return r;
    } catch (const nlohmann::json::exception& e) {
        Log::Warning(fmt::format("Figure rig '{}' is damaged: {}", folder, e.what()));
        return std::nullopt;
    }
}

/// A part's picture: a sprite in the world, an image on the interface. Interface parts hang from plain
/// objects, so they keep the place given here instead of being laid out.
Object& Picture(Object& parent, const char* name, const SpriteRef& sprite, Vec3 at, bool ui) {
    Object& o = parent.AddChild(name);
    if (ui) {
        o.Add<RectTransform>().sizeDelta = sprite->size / sprite->pixelsPerUnit;
        auto& image = o.Add<UiImage>();
        image.sprite = sprite;
        image.raycastTarget = false;
    } else {
        o.Add<SpriteRenderer>().sprite = sprite;
    }
    o.transform.SetLocalPosition(at);
    return o;
}

/// Picture pixels (from the top left) to art units, with the feet on the origin.
struct PixelSpace {
    float centre, ground, perUnit;
    Vec3 operator()(Vec2 px, float z = 0) const { return {(px.x - centre) / perUnit, (ground - px.y) / perUnit, z}; }
};

/// An arm or a foot: a joint at `joint`, a child that the clips turn or lift, and the picture hung from it
/// by its pivot. Left limbs are the right ones mirrored, so a positive turn raises either arm.
void Limb(Object& art, const char* name, const char* movingPart, const SpriteRef& sprite, Vec2 pivot, Vec3 joint,
          bool left, bool ui) {
    Object& o = art.AddChild(name);
    o.transform.SetLocalPosition(joint);
    if (left) o.transform.SetLocalScale({-1, 1, 1});
    Object& moving = o.AddChild(movingPart);
    const Vec2 size = sprite->size;
    const Vec3 centre{(size.x / 2 - pivot.x) / sprite->pixelsPerUnit, (pivot.y - size.y / 2) / sprite->pixelsPerUnit,
                      0};
    Picture(moving, "Picture", sprite, centre, ui);
}

/// Builds the rigged parts into `art`; false when the figure has no rig.
bool Rig(Object& art, const std::string& id, float& pictureHeight, bool ui, int pictureSide) {
    const std::string folder = "Knickets/Rig/" + id + "/";
    const auto points = ReadRig(folder);
    if (!points) return false;
    const RigPoints& r = *points;
    const auto find = [&](const char* part) { return Sprites::FindReduced(folder + part, pictureSide); };
    // A reduced body or face is halved as often as the whole frame would be, so its texels stay where the
    // whole frame's had them: a cut asks for its own share of the side.
    int halvings = 0;
    while (pictureSide > 0 && r.size / static_cast<float>(1 << halvings) > static_cast<float>(pictureSide)) ++halvings;
    const auto findCut = [&](const char* part, const Box& cut) {
        const int side = static_cast<int>(std::max(cut.size.x, cut.size.y)) >> halvings;
        return Sprites::FindReduced(folder + part, pictureSide > 0 ? std::max(1, side) : 0);
    };
    const SpriteRef body = findCut("body.png", r.bodyBox), face = findCut("face.png", r.faceBox),
                    blink = findCut("face-blink.png", r.faceBox), arm = find("arm.png"), foot = find("foot.png");
    if (!body || !face || !arm || !foot) return false;

    const float groundPx = std::max(r.leftHip.y, r.rightHip.y) + foot->size.y - r.footPivot.y;
    const PixelSpace px{r.size / 2, groundPx, body->pixelsPerUnit};
    pictureHeight = groundPx / body->pixelsPerUnit;

    Limb(art, "FootL", "Step", foot, r.footPivot, px(r.leftHip, FURTHER_BEHIND), true, ui);
    Limb(art, "FootR", "Step", foot, r.footPivot, px(r.rightHip, FURTHER_BEHIND), false, ui);
    Limb(art, "ArmL", "Swing", arm, r.armPivot, px(r.leftShoulder, BEHIND), true, ui);
    Limb(art, "ArmR", "Swing", arm, r.armPivot, px(r.rightShoulder, BEHIND), false, ui);
    Picture(art, "Body", body, px(r.bodyBox.Middle()), ui);
    Picture(art, "Face", face, px(r.faceBox.Middle(), FRONT), ui);
    if (blink) Picture(art, "Blink", blink, px(r.faceBox.Middle(), FRONT * 1.5f), ui).SetActive(false);
    return true;
}

/// The rig and its animator on `stage`, which is in world units, `height` tall.
void Assemble(Object& stage, const std::string& id, float height, bool ui, int pictureSide = 0) {
    Object& rig = stage.AddChild("Rig");
    Object& art = rig.AddChild("Art");
    if (!ui) art.transform.SetLocalEuler({0, 180, 0});  // sprites face -z; turn them to the street
    float pictureHeight = 0;
    if (!Rig(art, id, pictureHeight, ui, pictureSide)) {
        // One picture does it all: the rig's squash and hop still apply to it.
        const std::string path = "Knickets/Discovered/" + id + ".png";
        SpriteRef picture = Sprites::FindReduced(path, pictureSide);
        if (!picture) picture = Sprites::Get(path);
        const float size = picture->size.y / picture->pixelsPerUnit;
        pictureHeight = size * DISCOVERED_GROUND;
        Picture(art, "Body", picture, {0, size * (0.5f - (1 - DISCOVERED_GROUND)), 0}, ui);
    }
    art.transform.SetLocalScale(Vec3{height / pictureHeight});

    auto& animator = stage.Add<Animator>();
    animator.controller = FigureController();
    if (ui) animator.updateMode = Animator::UpdateMode::Unscaled;  // panels show over a paused game
    stage.Add<Blinker>();
}

}  // namespace

Object& Figure(Object& parent, const std::string& id, Vec3 at, float height, int pictureSide) {
    Object& figure = parent.AddChild("Figure " + id);
    figure.transform.SetLocalPosition(at);
    Object& shadow = figure.AddChild("Shadow");
    auto& blob = shadow.Add<BlobShadow>();
    blob.size = {height * SHADOW_WIDTH, height * SHADOW_WIDTH * 0.4f};
    blob.groundHeight = figure.transform.Position().y;  // the shadow draws in the world, not under its parent
    Assemble(figure, id, height, false, pictureSide);
    return figure;
}

namespace {
Object& PanelFigureFrame(Object& parent, const std::string& id, Vec2 at, float height) {
    Object& figure = parent.AddChild("Figure " + id);
    auto& rect = figure.Add<RectTransform>();
    rect.anchoredPosition = at;
    rect.pivot = {0.5f, 0};
    rect.sizeDelta = {height, height};
    return figure;
}
}  // namespace

Object& PanelStage(Object& figure, const std::string& id, float height) {
    // The motions are made in world units; the stage turns them into interface units.
    Object& stage = figure.AddChild("Stage");
    stage.transform.SetLocalScale(Vec3{height / PANEL_STAGE_HEIGHT});
    Assemble(stage, id, PANEL_STAGE_HEIGHT, true);
    return stage;
}

Object& PanelFigure(Object& parent, const std::string& id, Vec2 at, float height) {
    Object& figure = PanelFigureFrame(parent, id, at, height);
    PanelStage(figure, id, height);
    return figure;
}

Object& PanelFigureOnShow(Object& parent, const std::string& id, Vec2 at, float height) {
    Object& figure = PanelFigureFrame(parent, id, at, height);
    auto& onShow = figure.Add<FigureOnShow>();
    onShow.id = id;
    onShow.height = height;
    return figure;
}

Animator* FigureAnimator(Object& figure) {
    if (auto* own = figure.Get<Animator>()) return own;
    Object* stage = figure.Find("Stage");
    return stage ? stage->Get<Animator>() : nullptr;
}

Tween& WalkTo(Object& figure, float x, float speed) {
    auto* animator = FigureAnimator(figure);
    const float from = figure.transform.LocalPosition().x;
    if (Object* art = figure.Find("Rig/Art")) {
        // Mirrored when it walks towards screen left (+x in the street), so it faces the way it goes.
        Vec3 scale = art->transform.LocalScale();
        scale.x = std::abs(scale.x) * (x < from ? 1.f : -1.f);
        art->transform.SetLocalScale(scale);
    }
    Tweens::Kill(figure);  // a new walk replaces the one under way, which would stop the hopping when it ended
    if (animator) animator->SetBool(WALKING, true);
    const float seconds = speed > 0 ? std::abs(x - from) / speed : 0;
    Ref<Object> walker(figure);
    return Tween::MoveAxis(walker, 0, x, seconds, true, Ease::Linear).OnComplete([walker] {
        if (walker)
            if (auto* a = FigureAnimator(*walker)) a->SetBool(WALKING, false);
    });
}

}  // namespace knickets::kit
