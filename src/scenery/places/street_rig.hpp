#pragma once
// What every street scene is built on: its camera rig, its controller, and its tappable shops and props.
#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "framework/core/scenes.hpp"
#include "scenery/kit/palette.hpp"
#include "scenery/kit/set_pieces.hpp"

namespace engine {
class Object;
class Scene;
}  // namespace engine

namespace knickets {
class HubController;
}

namespace knickets::scenery {

struct StreetLook {
    using ControllerMaker = HubController& (*)(engine::Object& host);

    Scenes street = Scenes::None;
    std::string tune;  // under Audio/Tunes
    float firstShopX = 0;
    float lastShopX = 0;
    engine::Color sky = kit::SkyBlue();
    ControllerMaker makeController = nullptr;  // a plain street's controller when unset
};

/// The camera that chases the drag target and turns taps into visits, the drag target, and the street's
/// controller. Returns the controller, wired to both.
HubController& StreetRig(engine::Scene& scene, const StreetLook& look, engine::Object& set);
/// A shop that a tap opens: the kit's shop front, named after its game, with its collider on it.
engine::Object& TappableShop(engine::Object& set, Scenes game, kit::ShopFrontLook look, engine::Vec3 at);
/// A picture on the pavement that wiggles and boops when tapped.
engine::Object& TappableProp(engine::Object& set, const std::string& name, const std::string& picture, engine::Vec3 at,
                             float height);

}  // namespace knickets::scenery
