#pragma once
namespace engine {
class Scene;
}

namespace knickets::scenery {

/// Main Street: the candy shop and its five neighbours, with trees, clouds, things to poke and passers-by.
void BuildMainStreetScene(engine::Scene& scene);
/// Food Street: five kitchens and bakeries in a row.
void BuildFoodStreetScene(engine::Scene& scene);

}  // namespace knickets::scenery
