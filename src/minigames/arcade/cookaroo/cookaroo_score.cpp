/*
 * Moves a score text every frame, fades its words and outline together, and destroys the whole
 * object once runTime is used up.
 */
#include "minigames/arcade/cookaroo/cookaroo_score.hpp"

#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/scene/object.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/rect_transform.hpp"

namespace knickets::cookaroo {

using namespace engine;

void CookarooScore::Start() {
    richText = Host().GetInChildren<Text>();
    randomX = static_cast<float>(Random::Range(-1, 1));
}

void CookarooScore::Update() {
    const float dt = Time::Delta();
    const Vec2 move{randomX * dt, verticalSpeed * dt};
    if (auto* rect = Host().Get<RectTransform>())
        rect->anchoredPosition += move;
    else
        Xform().SetLocalPosition(Xform().LocalPosition() + Vec3{move, 0});
    // A fadeTime of zero or less skips the fade and the division by it; otherwise a full alpha
    // takes fadeTime seconds to reach 0.
    if (richText && fadeTime > 0) {
        richText->color.a -= dt / fadeTime;
        richText->outlineColor.a = richText->color.a;
    }
    runTime -= dt;
    if (runTime <= 0) Destroy(Host());
}

}  // namespace knickets::cookaroo
