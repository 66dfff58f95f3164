#pragma once
// The streets beyond Main Street and Food Street, one builder each.
namespace engine {
class Scene;
}

namespace knickets::scenery {

void BuildFashionStreetScene(engine::Scene& scene);
void BuildPartyStreetScene(engine::Scene& scene);
void BuildVacationStreetScene(engine::Scene& scene);
void BuildHushletsStreetScene(engine::Scene& scene);

}  // namespace knickets::scenery
