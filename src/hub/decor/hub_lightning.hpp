#pragma once
// A flash in the sky now and then, somewhere along the street, and its rumble a moment later.
#include "engine/audio/audio_clip.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"

namespace knickets {

class HubLightning : public engine::Component {
public:
    engine::Ref<engine::Object> lightning;  // the flash
    // Seconds.
    float lightningDuration = 0.2f;
    float minTimeBetweenStrikes = 4, maxTimeBetweenStrikes = 9;
    float thunderDelay = 0.6f;
    engine::ClipPtr thunderSound;
    float minX = 0, maxX = 0;  // where along the street a strike may fall, world units

    void OnEnable() override;

private:
    engine::Routine Strikes();
    engine::Routine Thunder();
    void ShowFlash(bool show);
};

}  // namespace knickets
