#pragma once
// The snow sections the course is chained from: a start, a finish and the ones picked at random. Each is
// a template that builds its ground (a polygon collider under a snow mesh), its gifts, rocks and trees.
#include <vector>

#include "engine/scene/scene.hpp"

namespace knickets::sled_game {

engine::TemplateBuilder StartSectionTemplate();
engine::TemplateBuilder EndSectionTemplate();
std::vector<engine::TemplateBuilder> RandomSectionTemplates();
/// The gift sparkle left where a gift was taken.
engine::TemplateBuilder GiftSparkleTemplate();

}  // namespace knickets::sled_game
