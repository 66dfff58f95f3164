#include "scenery/places/quest_givers.hpp"

#include <array>

#include "engine/physics/collider.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/sprites.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/scene.hpp"
#include "framework/controls/button_3d.hpp"
#include "framework/core/enum_names.hpp"
#include "hub/streets/hub_controller.hpp"
#include "progression/quests/quest_holder_overworld.hpp"
#include "progression/quests/quest_holder_street.hpp"
#include "scenery/kit/palette.hpp"
#include "scenery/kit/set_pieces.hpp"
#include "scenery/places/character_view.hpp"
#include "scenery/places/street_walkers.hpp"

namespace knickets::scenery {

using namespace engine;

namespace quest_giver_parts {

// In the order of the givers: figures that do not already walk the streets.
constexpr float BUBBLE_RADIUS = 0.55f;  // world units, over a figure 1.3 high
constexpr float BUBBLE_LIFT = 1.95f;    // from the figure's feet: just over its head, under the shop's sign
constexpr float BADGE_SHARE = 0.35f;    // of the sign's radius
constexpr float MARKER_RADIUS = 1.3f;   // on the town map, seen from high above
constexpr float MARKER_SPACING = 3.0f;

std::string PortraitPath(ObjectiveCharacter giver) {
    return "Knickets/Discovered/" + QuestGiverFigure(giver) + ".png";
}

Object& Disc(Object& parent, const char* name, float radius, Color colour, Vec3 at) {
    Object& o = kit::Block(parent, name, Mesh::Cylinder(radius, 0.06f), colour, at);
    o.transform.SetLocalEuler({90, 0, 0});  // a flat disc stood up to face the camera
    return o;
}

/// A small round badge on the sign's shoulder with an interface picture on it.
Object& Badge(Object& look, const char* name, float radius, kit::Tone tone, const std::string& picture, Vec3 at) {
    Object& badge = look.AddChild(name);
    badge.transform.SetLocalPosition(at);
    Disc(badge, "Disc", radius * BADGE_SHARE, kit::Colours(tone).main, {0, 0, 0});
    kit::Cutout(badge, "Mark", "Interface/" + picture + ".png", {0, 0, 0.05f}, radius * BADGE_SHARE * 1.3f);
    return badge;
}

/// A round sign with a portrait and two badges: "!" under way, a tick when done.
Object& Sign(Object& root, QuestHolder& holder, float radius, Vec3 euler) {
    Object& look = root.AddChild("Look");
    look.transform.SetLocalEuler(euler);
    holder.look = look;
    Disc(look, "Rim", radius * 1.12f, kit::Colours(kit::Tone::Lemon).shade, {0, 0, -0.03f});
    Disc(look, "Face", radius, kit::Paper(), {0, 0, 0});
    Object& portrait =
        kit::Cutout(look, "Portrait", PortraitPath(ObjectiveCharacter::Sucrette), {0, 0, 0.06f}, radius * 1.5f);
    holder.spriteRenderer = portrait.Get<SpriteRenderer>();
    const Vec3 badgeAt{radius * 0.75f, radius * 0.75f, 0.1f};
    holder.questUpdateIcon = &Badge(look, "UnderWay", radius, kit::Tone::Sky, "star", badgeAt);
    holder.questCompleteIcon = &Badge(look, "Done", radius, kit::Tone::Mint, "tick", badgeAt);
    // Only a sign that shows can be tapped.
    look.Add<SphereCollider>().SetRadius(radius * 1.2f);
    return look;
}

}  // namespace quest_giver_parts

const std::string& QuestGiverFigure(ObjectiveCharacter giver) {
    // A giver is one of the town's characters and wears the same figure wherever it appears.
    static const std::array<std::string, OBJECTIVE_CHARACTER_COUNT> figures = [] {
        std::array<std::string, OBJECTIVE_CHARACTER_COUNT> table;
        for (int i = 0; i < OBJECTIVE_CHARACTER_COUNT; ++i) {
            const auto character = ParseEnum<RendererCharacter>(NameOf(static_cast<ObjectiveCharacter>(i)));
            table[static_cast<size_t>(i)] = CharacterActor(character.value_or(DEFAULT_CHARACTER));
        }
        return table;
    }();
    const int index = static_cast<int>(giver);
    return figures[static_cast<size_t>(index >= 0 && index < OBJECTIVE_CHARACTER_COUNT ? index : 0)];
}

SpriteRef QuestGiverPortrait(ObjectiveCharacter giver) {
    return Sprites::Get(quest_giver_parts::PortraitPath(giver));
}

void RegisterQuestGivers() {
    for (int i = 0; i < OBJECTIVE_CHARACTER_COUNT; ++i) {
        const auto giver = static_cast<ObjectiveCharacter>(i);
        Templates::Register(
            std::string(HubController::KNICKET_PATH) + HubController::QUEST_GIVER_PATH + EnumText(giver),
            [id = QuestGiverFigure(giver)](Object& root) { BuildStreetWalker(root, id); });
    }
}

void QuestGiverBubble(Object& root) {
    auto& holder = root.Add<QuestHolderStreet>();
    holder.followOffset = {0, quest_giver_parts::BUBBLE_LIFT, 0};
    Object& look = quest_giver_parts::Sign(root, holder, quest_giver_parts::BUBBLE_RADIUS,
                                           {0, 180, 0});  // the street turns the holder about
    look.name = "QuestGiver";
    look.Add<Button3D>().onClickActions.Add(holder, &QuestHolderStreet::OpenQuestPopupPanel);
}

void QuestMarkers(Object& plot, int count, float height, float lean) {
    for (int i = 0; i < count; ++i) {
        Object& marker = plot.AddChild("QuestHolder");
        marker.transform.SetLocalPosition({(i - (count - 1) / 2.0f) * quest_giver_parts::MARKER_SPACING, height, 0});
        auto& holder = marker.Add<QuestHolderOverworld>();
        Object& look = quest_giver_parts::Sign(marker, holder, quest_giver_parts::MARKER_RADIUS, {-lean, 0, 0});
        look.name = "QuestMarker";
        look.Add<Button3D>().onClickActions.Add(holder, &QuestHolderOverworld::OpenQuestPopupPanel);
    }
}

}  // namespace knickets::scenery
