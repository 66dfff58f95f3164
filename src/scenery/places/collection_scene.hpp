#pragma once
// The collection book's place.
namespace engine {
class Scene;
}

namespace knickets::scenery {

inline constexpr const char* COLLECTION_SCENE = "Knickets_MyCollection";

void BuildCollectionScene(engine::Scene& scene);

}  // namespace knickets::scenery
