#pragma once
// The four lanes on their board in the room, the combo bar above them, and the notes and effects
// that appear on them.
namespace engine {
class Object;
class Camera;
}  // namespace engine

namespace knickets::dance_party {

class DancePartyController;

/// Builds the board under `parent` and wires the lanes, the combo bar, the coin and the templates into
/// the controller.
void BuildLanes(engine::Object& parent, engine::Camera& camera, DancePartyController& controller);

}  // namespace knickets::dance_party
