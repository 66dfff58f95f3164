#pragma once
// A note sliding down its lane towards the lane's button. A 2D body carries it, so it keeps going
// smoothly between the frames on which the song clock places it.
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class Rigidbody2D;
class UiImage;
}  // namespace engine

namespace knickets::dance_party {

class BeatTrack;

class Beat : public engine::Component {
public:
    engine::Ref<engine::UiImage> image;
    engine::Ref<engine::Rigidbody2D> body;
    std::vector<engine::SpriteRef> sprites;  // one a lane
    std::vector<engine::Color> tints;        // one a lane

    float TargetTime = 0;  // song seconds at which it should be tapped
    engine::Ref<BeatTrack> Track;
    bool Moving = false;
    bool customNote = false;

    void Configure(float targetTime, BeatTrack& track);
    /// Puts it `yPos` local units above the hit line and sends it down at `beatSpeed` local units a second.
    void StartMoving(float yPos, float beatSpeed);
    void StopMoving();
};

}  // namespace knickets::dance_party
