/*
 * Turns a place into its engine scene's name and back. Both directions treat the unprefixed town
 * as a special case, so they must change together.
 */
#include "framework/core/scenes.hpp"

namespace knickets {

namespace {
constexpr std::string_view SCENE_PREFIX = "Knickets_";
}

std::string SceneName(Scenes scene) {
    const std::string name = EnumText(scene);
    if (scene == Scenes::Pipwick) return name;
    return std::string(SCENE_PREFIX) + name;
}

Scenes SceneFromName(const std::string& sceneName) {
    if (sceneName == NameOf(Scenes::Pipwick)) return Scenes::Pipwick;
    if (!sceneName.starts_with(SCENE_PREFIX)) return Scenes::None;
    const auto scene = ParseEnum<Scenes>(std::string_view(sceneName).substr(SCENE_PREFIX.size()));
    // "Knickets_Pipwick" parses, but SceneName never makes it.
    if (!scene || *scene == Scenes::Pipwick) return Scenes::None;
    return *scene;
}

}  // namespace knickets
