#pragma once
// The townsfolk who hand out quests: which figure plays each giver, their portraits, the bubble that
// floats over a giver in a street and the signs over a street's plot on the town map.
#include <string>
#include <vector>

#include "engine/render/sprite.hpp"
#include "progression/quests/objective_type.hpp"

namespace engine {
class Object;
}

namespace knickets::scenery {

/// The figure that plays a giver.
const std::string& QuestGiverFigure(ObjectiveCharacter giver);
/// A giver's portrait, loaded when first asked for and let go when its last holder does.
engine::SpriteRef QuestGiverPortrait(ObjectiveCharacter giver);
/// The giver figures as street walkers, under "HubKnickets/QuestGiverKnickets/" + the giver's name.
void RegisterQuestGivers();
/// The template of a street giver's bubble: portrait, the under-way and done icons, and its tap.
void QuestGiverBubble(engine::Object& root);
/// Quest signs in a row over a street's plot on the town map, at `height` above it, leant back by
/// `lean` degrees towards the camera above.
void QuestMarkers(engine::Object& plot, int count, float height, float lean);

}  // namespace knickets::scenery
