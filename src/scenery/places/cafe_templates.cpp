/*
 * Registers a builder for every catalogue piece, doll and figure the cafe can place, and a loader
 * that draws furniture icons. The looks read from the catalogue sheet are kept in one map, which
 * the furniture builders are made from and the icon loader searches later. Registration therefore
 * reads the sheet first and installs the loader last. Each builder takes an empty root and adds
 * the model, colliders and rule components, linking them to one another as it goes.
 */
#include "scenery/places/cafe_templates.hpp"

#include <map>

#include "engine/anim/animation_clip.hpp"
#include "engine/anim/animator.hpp"
#include "engine/anim/animator_controller.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/core/assets.hpp"
#include "engine/nav/nav_agent.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/sprites.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/scene.hpp"
#include "hub/cafe/cafe_controller.hpp"
#include "hub/cafe/cafe_object.hpp"
#include "hub/cafe/cafe_object_interaction_trigger.hpp"
#include "hub/cafe/furniture_item.hpp"
#include "hub/cafe/hub_interactable_glimmie.hpp"
#include "hub/streets/hub_interactable_knicket.hpp"
#include "hub/streets/hub_knicket.hpp"
#include "progression/quests/sheet_rows.hpp"
#include "scenery/kit/figure.hpp"
#include "scenery/kit/furniture.hpp"
#include "scenery/places/cafe_sticker.hpp"

namespace knickets::scenery {

using namespace engine;

namespace cafe_templates {
constexpr float DOLL_HEIGHT = 3.0f;
constexpr float FIGURE_HEIGHT = 2.6f;
constexpr float DOLL_SPEED = 4;
constexpr float ZONE_DEPTH = 1.6f;  // of a seat's contact zone, in front of it
constexpr float DOLL_ZONE_RADIUS = 1.6f;
constexpr float FIGURE_STRETCH = 3;  // cafe units either side of where a figure stands
constexpr float PLACEHOLDER_RADIUS = 1.3f;

// Made on the first call and kept from then on, so registration and LoadIcon work on the same map.
std::map<std::string, kit::FurnitureLook>& Looks() {
    static std::map<std::string, kit::FurnitureLook> looks;
    return looks;
}

kit::Tone ToneOf(const std::string& name) {
    static const std::map<std::string, kit::Tone> tones{{"Pink", kit::Tone::Pink},   {"Mint", kit::Tone::Mint},
                                                        {"Sky", kit::Tone::Sky},     {"Lemon", kit::Tone::Lemon},
                                                        {"Grape", kit::Tone::Grape}, {"Peach", kit::Tone::Peach}};
    // A name that is not in the table, an empty cell included, gives Pink rather than an error.
    const auto it = tones.find(name);
    return it == tones.end() ? kit::Tone::Pink : it->second;
}

// Decides two things in BuildFurniture that must agree: whether the piece is marked as a Chair to
// interact with, and whether it gets a seat zone.
bool IsSeat(CafeObjectType type) {
    return type == CafeObjectType::Chair || type == CafeObjectType::Couch || type == CafeObjectType::ArmChair;
}

/// An empty place, seen only while arranging: a faint disc with a plus on it.
Vec3 Placeholder(Object& root) {
    const auto paint = [](Object& o, std::shared_ptr<Mesh> mesh, Color colour) {
        auto& r = o.Add<MeshRenderer>();
        r.mesh = std::move(mesh);
        r.material = Material::Create(colour);
    };
    Object& disc = root.AddChild("Disc");
    disc.transform.SetLocalPosition({0, 0.05f, 0});
    paint(disc, Mesh::Cylinder(PLACEHOLDER_RADIUS, 0.1f), kit::Colours(kit::Tone::Sky).tint);
    // The same bar is laid twice, the second turned by 90 degrees, to make the plus. Both sit at
    // 0.14, higher than the disc at 0.05, so the disc does not hide them.
    for (float yaw : {0.f, 90.f}) {
        Object& bar = root.AddChild("Plus");
        bar.transform.SetLocalPosition({0, 0.14f, 0});
        bar.transform.SetLocalEuler({0, yaw, 0});
        paint(bar, Mesh::RoundedBox({1.2f, 0.1f, 0.3f}, 0.05f), kit::Paper());
    }
    // The size stands in for a model's size in BuildFurniture: 2.6 by 0.3 by 2.6, the full width
    // of the disc.
    return {PLACEHOLDER_RADIUS * 2, 0.3f, PLACEHOLDER_RADIUS * 2};
}

void BuildFurniture(Object& root, const FurnitureItem& item, const kit::FurnitureLook& look) {
    // A placeholder is known only by "Transparent" somewhere in its id, so a real piece must not
    // have that word in its own.
    const bool placeholder = item.furnitureID.find("Transparent") != std::string::npos;
    const Vec3 size = placeholder ? Placeholder(root) : kit::FurnitureModel(root, look);
    // Rugs lie flat, so dolls walk over them; everything else stands in their way.
    auto& box = root.Add<BoxCollider>();
    const bool flat = item.furnitureType == CafeObjectType::Rug || placeholder;
    // The box stands on the floor either way, as its centre is half its height: a flat piece is
    // 0.1 high and centred at 0.05, a piece 2 high is centred at 1.
    box.SetSize({size.x, flat ? 0.1f : size.y, size.z});
    box.SetCenter({0, flat ? 0.05f : size.y / 2, 0});
    auto& object = root.Add<CafeObject>();
    object.id = item.furnitureID;
    object.cafeObjectType = item.furnitureType;
    object.interactType = IsSeat(item.furnitureType) ? CafeInteractable::Chair : CafeInteractable::None;
    if (!IsSeat(item.furnitureType)) return;
    // Where a passing doll stops to sit: in front of the seat, facing out of it.
    Object& zone = root.AddChild("SeatZone");
    // The centre lies 1.2 beyond the seat's front edge and the zone is 1.6 deep, so it runs from
    // 0.4 to 2.0 in front of it. For a seat 2 deep that is z from 1.4 to 3.0.
    zone.transform.SetLocalPosition({0, 1, size.z / 2 + ZONE_DEPTH * 0.75f});
    auto& trigger = zone.Add<BoxCollider>();
    // A little narrower than the seat, but never under 1.2: a seat 3 wide gets 2.6, and one 1.4
    // wide gets 1.2 instead of 1.0.
    trigger.SetSize({std::max(size.x - 0.4f, 1.2f), 2, ZONE_DEPTH});
    trigger.SetTrigger(true);
    zone.Add<CafeObjectInteractionTrigger>().cafeObject = object;
}

/// Walks with a little bob; sits with a squash, waves with a wiggle, and hops when tapped.
const std::shared_ptr<const AnimatorController>& DollController() {
    // Built once, on the first call, and shared by all the dolls, so a change to a state or clip
    // here reaches every one of them.
    static const std::shared_ptr<const AnimatorController> controller = [] {
        using H = HubInteractableGlimmie;
        auto c = std::make_shared<AnimatorController>();
        c->AddTrigger(H::WALK).AddTrigger(H::INTERACT).AddTrigger(H::SIT).AddTrigger(H::WAVE);
        c->AddFloat(H::WALK_SPEED).AddInt(H::INTERACT_RANDOM).AddBool("CustomiseIdle");
        auto& base = c->AddLayer("Base");
        auto idle = std::make_shared<AnimationClip>("Idle", 1, true);
        idle->Scale("Body", {{0, Vec3{1}}, {1, Vec3{1}}});
        auto sit = std::make_shared<AnimationClip>(H::SIT, 1.2f);
        // The clips move the child named "Body" and not the root, so the doll's collider and agent
        // stay where they are during a gesture. The name must match the child made in BuildDoll.
        // Here the body is up and back on the seat by 0.25 s, stays until 1.0 and is down again at
        // 1.2.
        sit->Position("Body", {{0, Vec3{0}}, {0.25f, {0, 0.9f, -0.9f}}, {1.0f, {0, 0.9f, -0.9f}}, {1.2f, Vec3{0}}});
        sit->Scale("Body", {{0, Vec3{1}}, {0.25f, {1.1f, 0.85f, 1}}, {1.0f, {1.1f, 0.85f, 1}}, {1.2f, Vec3{1}}});
        auto wave = std::make_shared<AnimationClip>(H::WAVE, 1.0f);
        wave->Rotation("Body",
                       {{0, Vec3{0}}, {0.25f, {0, 0, 12}}, {0.5f, {0, 0, -12}}, {0.75f, {0, 0, 10}}, {1, Vec3{0}}});
        auto hop = std::make_shared<AnimationClip>("Hop", 0.7f);
        hop->Position("Body", {{0, Vec3{0}}, {0.3f, {0, 1.2f, 0}}, {0.7f, Vec3{0}}});
        hop->Scale("Body", {{0, Vec3{1}}, {0.1f, {1.15f, 0.85f, 1}}, {0.3f, {0.9f, 1.1f, 1}}, {0.7f, Vec3{1}}});
        base.AddState("Idle", idle);
        // Sit, wave and hop go back to Idle on exit time alone, with no condition, so nobody has
        // to end a gesture.
        base.AddState(H::SIT, sit).AddTransition("Idle").ExitTime(1);
        base.AddState(H::WAVE, wave).AddTransition("Idle").ExitTime(1);
        base.AddState("Hop", hop).AddTransition("Idle").ExitTime(1);
        // These start from any state, so a new trigger need not wait for Idle. The hop answers to
        // the INTERACT trigger, not to one of its own name.
        base.AddAnyStateTransition(H::SIT).When(H::SIT);
        base.AddAnyStateTransition(H::WAVE).When(H::WAVE);
        base.AddAnyStateTransition("Hop").When(H::INTERACT);
        base.State("Idle")->AddTransition("Idle").When(H::WALK);  // a walk starts from rest: consumes the trigger
        return c;
    }();
    return controller;
}

// Three nested objects share the movement: the agent moves the root, the clips move Body, and
// CafeSticker turns the figure inside it back to the camera. Merging two of them would set their
// movements against each other.
void BuildDoll(Object& root, const std::string& name) {
    root.tag = CafeObjectInteractionTrigger::DOLL_TAG;
    Object& body = root.AddChild("Body");
    Object& figure = kit::Figure(body, name, Vec3{0}, DOLL_HEIGHT);
    auto& hit = root.Add<BoxCollider>();
    // The tap box is 1.8 wide, 3 high and 0.8 deep, and stands on the floor because its centre is
    // at half the height.
    hit.SetSize({DOLL_HEIGHT * 0.6f, DOLL_HEIGHT, 0.8f});
    hit.SetCenter({0, DOLL_HEIGHT / 2, 0});
    auto& body3d = root.Add<Rigidbody>();  // moved by its agent, but it must set off the contact zones
    body3d.SetKinematic(true);
    body3d.SetUseGravity(false);
    auto& agent = root.Add<NavAgent>();
    agent.speed = DOLL_SPEED;
    agent.stoppingDistance = HubInteractableGlimmie::WANDER_STOPPING_DISTANCE;
    root.Add<Animator>().controller = DollController();
    auto& doll = root.Add<HubInteractableGlimmie>();
    doll.interactionSounds = {AudioClip::Load("Audio/Effects/success")};
    auto& self = root.Add<CafeGlimmie>();
    self.id = self.name = name;
    self.interactType = CafeInteractable::Glimmie;
    self.cafeObjectType = CafeObjectType::Glimmie;
    // Where two dolls meet and wave.
    Object& zone = root.AddChild("MeetZone");
    zone.transform.SetLocalPosition({0, 1, 0});
    auto& meet = zone.Add<SphereCollider>();
    // At 1.6 the sphere reaches 0.7 past either side of the 1.8 wide tap box, so dolls meet before
    // their boxes touch.
    meet.SetRadius(DOLL_ZONE_RADIUS);
    meet.SetTrigger(true);
    zone.Add<CafeObjectInteractionTrigger>().cafeObject = self;
    auto& look = root.Add<CafeSticker>();
    look.figure = figure;
    // Only the agent is set for a doll. The walker stays empty, so the sticker skips its dance
    // step.
    look.agent = agent;
}

// Unlike a doll, a figure has no Body between it and the root, and no agent: HubKnicket walks it,
// and the sticker reads that walker.
void BuildFigure(Object& root, const std::string& id) {
    Object& figure = kit::Figure(root, id, Vec3{0}, FIGURE_HEIGHT);
    auto& walker = root.Add<HubKnicket>();
    walker.limitX = FIGURE_STRETCH;
    walker.walkSpeed = 1.2f;
    // These clips are given a name and a length but no keys. The movement seen on the figure comes
    // from CafeSticker, which triggers a celebration on the rig when the walker starts to dance.
    for (const char* clip : {"Hop", "Cheer", "Spin"})
        walker.interactAnims.push_back(std::make_shared<AnimationClip>(clip, 1.1f));
    walker.interactAudioClips = {AudioClip::Load("Audio/Effects/success")};
    auto& hit = root.Add<BoxCollider>();
    hit.SetSize({FIGURE_HEIGHT * 0.8f, FIGURE_HEIGHT, 0.6f});
    hit.SetCenter({0, FIGURE_HEIGHT / 2, 0});
    root.Add<HubInteractableKnicket>().knicket = walker;
    auto& self = root.Add<CafeObject>();
    self.id = self.name = id;
    self.interactType = CafeInteractable::Knicket;
    self.cafeObjectType = CafeObjectType::Knicket;
    auto& look = root.Add<CafeSticker>();
    look.figure = figure;
    look.walker = walker;
}

// Draws the icon of a piece whose look is known, and passes any other path on to the sprites.
SpriteRef LoadIcon(const std::string& path) {
    const std::string folder = FurnitureItem::ICON_FOLDER, suffix = FurnitureItem::ICON_SUFFIX;
    if (path.starts_with(folder) && path.ends_with(suffix)) {
        // What is left between folder and suffix is the id: with a folder of 6 characters, a
        // suffix of 4 and a path of 15, it is the 5 characters from position 6.
        const std::string id = path.substr(folder.size(), path.size() - folder.size() - suffix.size());
        // Searching with find, not with brackets, keeps an unknown id from being added to the map.
        if (const auto it = Looks().find(id); it != Looks().end()) return kit::FurnitureIcon(id, it->second);
    }
    return Sprites::Find(path);
}
}  // namespace cafe_templates

// Each name is used twice, as the end of the template's path and as the actor given to
// kit::Figure, so it must be one that the kit can build.
const std::vector<std::string>& CafeDollNames() {
    static const std::vector<std::string> names{"Bellamie", "Posy", "Sorbetta", "Dewdrop", "Pimmaline", "Fizzlewick"};
    return names;
}

const std::vector<std::string>& CafeFigureIds() {
    static const std::vector<std::string> ids{"1-023", "3-001", "3-005", "2-001", "1-005", "2-006", "3-010", "1-012"};
    return ids;
}

// The looks have to be read before the furniture loop, which copies them into its builders.
// Without the sheet's text that step is skipped, and the pieces get default looks.
void RegisterCafeTemplates() {
    using namespace cafe_templates;
    // The look of each piece is in the catalogue's own columns beside what the rules read.
    if (const auto text = Assets::Text(FurnitureCatalogue::PATH))
        for (const SheetRow& row : ReadSheetRows(*text))
            Looks()[Cell(row, "furnitureID")] = {Cell(row, "furnitureType"), CellInt(row, "shape"),
                                                 ToneOf(Cell(row, "tone")), ToneOf(Cell(row, "trim"))};
    for (const FurnitureItem& item : FurnitureCatalogue::All()) {
        // The brackets add a default look for an item that has no row, so this lookup does not
        // fail.
        const kit::FurnitureLook look = Looks()[item.furnitureID];
        // The item and its look are captured by value, so the builder does not lean on the loop's
        // variables, which are gone when it runs.
        Templates::Register(item.FurniturePrefab(), [item, look](Object& root) { BuildFurniture(root, item, look); });
    }
    for (const std::string& name : CafeDollNames())
        Templates::Register(CAFE_GLIMMIE_PATH + name, [name](Object& root) { BuildDoll(root, name); });
    for (const std::string& id : CafeFigureIds())
        Templates::Register(CAFE_KNICKET_PATH + id, [id](Object& root) { BuildFigure(root, id); });
    CafeObject::SetIconLoader(LoadIcon);
}

}  // namespace knickets::scenery
