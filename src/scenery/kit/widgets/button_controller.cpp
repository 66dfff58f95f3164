#include "engine/anim/animation_clip.hpp"
#include "engine/anim/animator_controller.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/graphic.hpp"
#include "scenery/kit/widgets/buttons.hpp"

namespace knickets::kit {

using namespace engine;

namespace {
constexpr float PRESS_SECONDS = 0.06f;
constexpr float SPRING_SECONDS = 0.32f;
constexpr float PULSE_SECONDS = 0.9f;
constexpr Vec3 REST{1, 1, 1};
constexpr Vec3 SQUASH{1.08f, 0.86f, 1};  // wider and shorter, like a pressed jelly
constexpr Vec3 DIMMED{0.94f, 0.94f, 1};
constexpr float FADED = 0.5f;  // how much of a disabled button's face and icon still shows
const char* const FADE = "kitButtonFade";

/// A disabled button fades its face and icon (the rim stays, so it still reads as a button).
void RegisterFade() {
    AnimationProperties::Register(FADE, [](Object& target, float alpha) {
        if (Graphic* graphic = target.Get<Graphic>(); graphic && graphic->color.a != alpha) {
            graphic->color.a = alpha;
            graphic->SetDirty();  // the colour is baked into its mesh
        }
    });
}

/// Every state sets the fade, so leaving the disabled state brings the colour back.
std::shared_ptr<AnimationClip> Faded(std::shared_ptr<AnimationClip> clip, float alpha) {
    for (const char* part : {"Face", "Icon"}) clip->Float(part, FADE, {{0, alpha}});
    return clip;
}

std::shared_ptr<AnimationClip> ScaleClip(const std::string& name, float length, bool loop,
                                         std::vector<Keyframe<Vec3>> keys, float alpha = 1) {
    auto clip = std::make_shared<AnimationClip>(name, length, loop);
    clip->Scale("", std::move(keys));
    return Faded(clip, alpha);
}

std::shared_ptr<AnimatorController> Build() {
    RegisterFade();
    auto c = std::make_shared<AnimatorController>();
    c->AddBool("Disabled").AddBool("Pulsing").AddBool("Pressed").AddTrigger("Clicked");
    auto& base = c->AddLayer("Base");
    // The squash starts at its first key, so the button answers in the frame of the press.
    base.AddState("Normal", ScaleClip("Normal", 1, true, {{0, REST}}));
    base.AddState("Pressed",
                  ScaleClip("Pressed", PRESS_SECONDS, false, {{0, {1.04f, 0.93f, 1}}, {PRESS_SECONDS, SQUASH}}));
    base.AddState("Released", ScaleClip("Released", SPRING_SECONDS, false,
                                        {{0, {0.9f, 1.1f, 1}},
                                         {SPRING_SECONDS * 0.35f, {1.07f, 0.95f, 1}},
                                         {SPRING_SECONDS * 0.7f, {0.98f, 1.02f, 1}},
                                         {SPRING_SECONDS, REST}}));
    base.AddState("Pulsing", ScaleClip("Pulsing", PULSE_SECONDS, true,
                                       {{0, REST}, {PULSE_SECONDS / 2, {1.08f, 1.08f, 1}}, {PULSE_SECONDS, REST}}));
    base.AddState("Disabled", ScaleClip("Disabled", 1, true, {{0, DIMMED}}, FADED));

    base.AddAnyStateTransition("Disabled").When("Disabled");
    base.AddAnyStateTransition("Pressed").When("Pressed").When("Disabled", ConditionMode::IfNot);
    base.State("Disabled")->AddTransition("Normal").When("Disabled", ConditionMode::IfNot);
    // A click spends its trigger here, so the spring plays once; a press let go elsewhere springs too.
    base.State("Pressed")->AddTransition("Released").When("Clicked");
    base.State("Pressed")->AddTransition("Released").When("Pressed", ConditionMode::IfNot);
    base.State("Released")->AddTransition("Normal").ExitTime(1);
    base.State("Normal")->AddTransition("Released").When("Clicked");  // a click made by code
    base.State("Normal")->AddTransition("Pulsing").When("Pulsing");
    base.State("Pulsing")->AddTransition("Normal").When("Pulsing", ConditionMode::IfNot);
    base.State("Pulsing")->AddTransition("Released").When("Clicked");
    return c;
}
}  // namespace

std::shared_ptr<const AnimatorController> ButtonController() {
    static const std::shared_ptr<const AnimatorController> shared = Build();
    return shared;
}

}  // namespace knickets::kit
