/*
 * Gives a note its lane's look and moves it: StartMoving sets both rect and transform to the start
 * height, then leaves the fall to the body's velocity until StopMoving.
 */
#include "minigames/arcade/dance_party/beat.hpp"

#include "engine/physics/rigidbody_2d.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_image.hpp"
#include "minigames/arcade/dance_party/beat_track.hpp"

namespace knickets::dance_party {

using namespace engine;

void Beat::Configure(float targetTime, BeatTrack& track) {
    TargetTime = targetTime;
    Track = track;
    const auto lane = static_cast<size_t>(track.index);
    if (!image) return;
    if (lane < sprites.size()) image->SetSprite(sprites[lane]);
    if (lane < tints.size()) image->color = tints[lane];
}

void Beat::StartMoving(float yPos, float beatSpeed) {
    Moving = true;
    if (auto* rect = Host().Get<RectTransform>()) rect->anchoredPosition = {0, yPos};
    Xform().SetLocalPosition({0, yPos, 0});
    // Local units become world units here: at a lossy scale of 1/150, 450 a second is a fall of 3
    // world units a second.
    if (body) body->SetVelocity({0, -(Xform().LossyScale().y * beatSpeed)});
}

void Beat::StopMoving() {
    Moving = false;
    if (body) body->SetVelocity({0, 0});
}

}  // namespace knickets::dance_party
