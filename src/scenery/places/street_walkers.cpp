#include "scenery/places/street_walkers.hpp"

#include <cmath>

#include "engine/anim/animator.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/scene.hpp"
#include "hub/streets/hub_controller.hpp"
#include "hub/streets/hub_interactable_knicket.hpp"
#include "hub/streets/hub_knicket.hpp"
#include "scenery/kit/figure.hpp"
#include "scenery/places/quest_givers.hpp"

namespace knickets::scenery {

using namespace engine;

namespace street_walkers {
constexpr float WALKER_HEIGHT = 1.3f;
constexpr float WALKER_STRETCH = 3.5f;  // world units either side of where it was placed
constexpr float WALKER_SPEED = 0.9f;
constexpr float REACTION_SECONDS = 1.1f;
// A walker stands well under 256 pixels tall on a full-HD screen, so its pictures' largest level is never
// sampled: they start at the next one down.
constexpr int WALKER_PICTURE_SIDE = 256;

/// Keeps a flat figure facing the street while its walker turns, and plays the walker's moods on the rig.
class StickerStroll : public Component {
public:
    Ref<HubKnicket> walker;
    Ref<Object> figure;

    void LateUpdate() override {
        HubKnicket* w = walker.Get();
        Object* f = figure.Get();
        if (!w || !f) return;
        // The rules turn the walker in 3D; a sticker shown edge-on would vanish, so it only mirrors.
        f->transform.SetLocalRotation(glm::inverse(Xform().LocalRotation()));
        if (Object* art = f->Find("Rig/Art")) {
            Vec3 scale = art->transform.LocalScale();
            if (w->isWalking) scale.x = std::abs(scale.x) * (w->walkDirection > 0 ? 1.f : -1.f);
            art->transform.SetLocalScale(scale);
        }
        if (Animator* a = kit::FigureAnimator(*f)) {
            a->SetBool(kit::WALKING, w->isWalking && !w->forceIdle);
            if (w->dancing && !wasDancing_) a->SetTrigger(w->Reaction() == 0 ? kit::CELEBRATE_SHORT : kit::CELEBRATE);
        }
        wasDancing_ = w->dancing;
    }

private:
    bool wasDancing_ = false;
};

}  // namespace street_walkers

void BuildStreetWalker(Object& root, const std::string& id) {
    using namespace street_walkers;
    Object& figure = kit::Figure(root, id, Vec3{0}, WALKER_HEIGHT, WALKER_PICTURE_SIDE);
    auto& walker = root.Add<HubKnicket>();
    walker.limitX = WALKER_STRETCH;
    walker.walkSpeed = WALKER_SPEED;
    for (const char* name : {"Hop", "Cheer", "Spin"})
        walker.interactAnims.push_back(std::make_shared<AnimationClip>(name, REACTION_SECONDS));
    walker.interactAudioClips = {AudioClip::Load("Audio/Effects/success")};
    auto& hit = root.Add<BoxCollider>();
    hit.SetSize({WALKER_HEIGHT * 0.8f, WALKER_HEIGHT, 0.5f});
    hit.SetCenter({0, WALKER_HEIGHT / 2, 0});
    root.Add<HubInteractableKnicket>().knicket = walker;
    auto& look = root.Add<StickerStroll>();
    look.walker = walker;
    look.figure = figure;
}

const std::vector<std::string>& StreetWalkerIds() {
    static const std::vector<std::string> ids{"1-023", "3-001", "3-005", "2-001", "1-005", "2-006", "3-010", "1-012"};
    return ids;
}

void RegisterStreetWalkers() {
    RegisterQuestGivers();
    for (const std::string& id : StreetWalkerIds())
        Templates::Register(std::string(HubController::KNICKET_PATH) + id,
                            [id](Object& root) { BuildStreetWalker(root, id); });
}

}  // namespace knickets::scenery
