#include "scenery/kit/figure.hpp"

#include <nlohmann/json.hpp>
#include <optional>

#include "engine/anim/animator.hpp"
#include "engine/anim/tween.hpp"
#include "engine/core/assets.hpp"
#include "engine/core/log.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/sprites.hpp"
#include "engine/scene/object.hpp"
#include "scenery/kit/figure_blink.hpp"

namespace knickets::kit {

using namespace engine;

namespace {

// Parts sit a little in front of or behind the body, so the depth sort keeps each figure in one piece.
constexpr float FRONT = -0.04f, BEHIND = 0.04f, FURTHER_BEHIND = 0.08f;  // art units, -z is towards the street
constexpr float DISCOVERED_GROUND = 0.93f;  // a single picture's feet, as a fraction down from its top
constexpr float SHADOW_WIDTH = 0.55f;       // of the figure's height

struct RigPoints {
    float size = 512;
    Vec2 face{0}, leftShoulder{0}, rightShoulder{0}, leftHip{0}, rightHip{0}, armPivot{0}, footPivot{0};
};

Vec2 Point(const nlohmann::json& json, const char* key) {
    const auto& p = json.at(key);
    return {p.at(0).get<float>(), p.at(1).get<float>()};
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
        return r;
    } catch (const nlohmann::json::exception& e) {
        Log::Warning(fmt::format("Figure rig '{}' is damaged: {}", folder, e.what()));
        return std::nullopt;
    }
}

SpriteRenderer& Picture(Object& parent, const char* name, const SpriteRef& sprite, Vec3 at) {
    Object& o = parent.AddChild(name);
    o.transform.SetLocalPosition(at);
    auto& r = o.Add<SpriteRenderer>();
    r.sprite = sprite;
    return r;
}

/// Picture pixels (from the top left) to art units, with the feet on the origin.
struct PixelSpace {
    float centre, ground, perUnit;
    Vec3 operator()(Vec2 px, float z = 0) const { return {(px.x - centre) / perUnit, (ground - px.y) / perUnit, z}; }
};

/// An arm or a foot: a joint at `joint`, a child that the clips turn or lift, and the picture hung from it
/// by its pivot. Left limbs are the right ones mirrored, so a positive turn raises either arm.
void Limb(Object& art, const char* name, const char* movingPart, const SpriteRef& sprite, Vec2 pivot, Vec3 joint,
          bool left) {
    Object& o = art.AddChild(name);
    o.transform.SetLocalPosition(joint);
    if (left) o.transform.SetLocalScale({-1, 1, 1});
    Object& moving = o.AddChild(movingPart);
    const Vec2 size = sprite->size;
    const Vec3 centre{(size.x / 2 - pivot.x) / sprite->pixelsPerUnit, (pivot.y - size.y / 2) / sprite->pixelsPerUnit,
                      0};
    Picture(moving, "Picture", sprite, centre);
}

/// Builds the rigged parts into `art`; false when the figure has no rig.
bool Rig(Object& art, const std::string& id, float& pictureHeight) {
    const std::string folder = "Knickets/Rig/" + id + "/";
    const auto points = ReadRig(folder);
    if (!points) return false;
    const SpriteRef body = Sprites::Find(folder + "body.png"), face = Sprites::Find(folder + "face.png"),
                    blink = Sprites::Find(folder + "face-blink.png"), arm = Sprites::Find(folder + "arm.png"),
                    foot = Sprites::Find(folder + "foot.png");
    if (!body || !face || !arm || !foot) return false;

    const RigPoints& r = *points;
    const float groundPx = std::max(r.leftHip.y, r.rightHip.y) + foot->size.y - r.footPivot.y;
    const PixelSpace px{r.size / 2, groundPx, body->pixelsPerUnit};
    const Vec2 middle{r.size / 2, r.size / 2};  // body and faces are whole pictures, centred
    pictureHeight = groundPx / body->pixelsPerUnit;

    Limb(art, "FootL", "Step", foot, r.footPivot, px(r.leftHip, FURTHER_BEHIND), true);
    Limb(art, "FootR", "Step", foot, r.footPivot, px(r.rightHip, FURTHER_BEHIND), false);
    Limb(art, "ArmL", "Swing", arm, r.armPivot, px(r.leftShoulder, BEHIND), true);
    Limb(art, "ArmR", "Swing", arm, r.armPivot, px(r.rightShoulder, BEHIND), false);
    Picture(art, "Body", body, px(middle));
    Picture(art, "Face", face, px(middle, FRONT));
    if (blink) Picture(art, "Blink", blink, px(middle, FRONT * 1.5f)).Host().SetActive(false);
    return true;
}

}  // namespace

Object& Figure(Object& parent, const std::string& id, Vec3 at, float height) {
    Object& figure = parent.AddChild("Figure " + id);
    figure.transform.SetLocalPosition(at);

    Object& shadow = figure.AddChild("Shadow");
    auto& blob = shadow.Add<BlobShadow>();
    blob.size = {height * SHADOW_WIDTH, height * SHADOW_WIDTH * 0.4f};
    blob.groundHeight = at.y;

    Object& rig = figure.AddChild("Rig");
    Object& art = rig.AddChild("Art");
    art.transform.SetLocalEuler({0, 180, 0});  // sprites face -z; turn them to the street
    float pictureHeight = 0;
    if (!Rig(art, id, pictureHeight)) {
        // One picture does it all: the rig's squash and hop still apply to it.
        const SpriteRef picture = Sprites::Get("Knickets/Discovered/" + id + ".png");
        const float size = picture->size.y / picture->pixelsPerUnit;
        pictureHeight = size * DISCOVERED_GROUND;
        Picture(art, "Body", picture, {0, size * (0.5f - (1 - DISCOVERED_GROUND)), 0});
    }
    art.transform.SetLocalScale(Vec3{height / pictureHeight});

    auto& animator = figure.Add<Animator>();
    animator.controller = FigureController();
    figure.Add<Blinker>();
    return figure;
}

Tween& WalkTo(Object& figure, float x, float speed) {
    auto* animator = figure.Get<Animator>();
    const float from = figure.transform.LocalPosition().x;
    if (Object* art = figure.Find("Rig/Art")) {
        // Screen right is -x in the street; pictures are drawn looking right.
        Vec3 scale = art->transform.LocalScale();
        scale.x = std::abs(scale.x) * (x < from ? 1.f : -1.f);
        art->transform.SetLocalScale(scale);
    }
    if (animator) animator->SetBool(WALKING, true);
    const float seconds = speed > 0 ? std::abs(x - from) / speed : 0;
    Ref<Object> walker(figure);
    return Tween::MoveAxis(walker, 0, x, seconds, true, Ease::Linear).OnComplete([walker] {
        if (walker)
            if (auto* a = walker->Get<Animator>()) a->SetBool(WALKING, false);
    });
}

}  // namespace knickets::kit
