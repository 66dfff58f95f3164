#include "framework/render_view/knicket_renderer_controller.hpp"

#include <string>
#include <vector>

#include "engine/scene/object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/scene_manager.hpp"
#include "framework/core/qf_log.hpp"

namespace knickets {

namespace {
engine::Ref<KnicketRendererController> rendererInstance;

std::string TemplateOf(RendererCharacter character) {
    return std::string(KnicketRendererController::TEMPLATE_FOLDER) + EnumText(character);
}
}  // namespace

KnicketRendererController* KnicketRendererController::Instance() {
    if (!rendererInstance) rendererInstance = engine::FindObjectOfType<KnicketRendererController>();
    return rendererInstance.Get();
}

void KnicketRendererController::OnDestroy() {
    if (rendererInstance.Get() == this) rendererInstance = nullptr;
}

void KnicketRendererController::Start() {
    Load(DEFAULT_CHARACTER);
    engine::SceneManager::OnUnloaded().Add(*this, &KnicketRendererController::ForgetHidden);
}

void KnicketRendererController::ForgetHidden(engine::Scene& /*leaving*/) {
    if (!renderParent) return;
    // The place before is gone before the next one is built, so nothing can be on show for it any more: the
    // view's camera stops (a round's character was otherwise drawn every frame in the town after it), and
    // the characters go with the place, built again when a place next asks for one.
    SetCharacter(RendererCharacter::NONE);
    std::vector<engine::Object*> built;
    for (int i = 0; i < renderParent->ChildCount(); ++i) built.push_back(&renderParent->Child(i));
    for (engine::Object* child : built) {
        // Gone only at the frame's end: renamed now, so that the next place builds its own rather than
        // showing one that is about to go.
        child->name.clear();
        engine::Destroy(*child);
    }
}

engine::Object* KnicketRendererController::Load(RendererCharacter character) {
    if (!renderParent) return nullptr;
    engine::Object* model = engine::Templates::Instantiate(TemplateOf(character), renderParent.Get());
    if (!model) return nullptr;
    model->SetActive(true);
    model->name = EnumText(character);  // found by name next time
    if (engine::Animator* animator = model->GetInChildren<engine::Animator>(true)) {
        selectedCharAnimator = animator;
        // The character goes on moving while the game is paused.
        animator->updateMode = engine::Animator::UpdateMode::Unscaled;
    }
    return model;
}

void KnicketRendererController::SetCharacter(RendererCharacter character) {
    shown_ = character;
    if (!renderParent) return;
    if (character == RendererCharacter::NONE) {
        if (renderCamera) renderCamera->SetActive(false);
        for (int i = 0; i < renderParent->ChildCount(); ++i) renderParent->Child(i).SetActive(false);
        return;
    }
    if (renderCamera) renderCamera->SetActive(true);
    const std::string name = EnumText(character);
    bool matched = false;
    for (int i = 0; i < renderParent->ChildCount(); ++i) {
        engine::Object& child = renderParent->Child(i);
        const bool match = child.name == name;
        child.SetActive(match);
        if (match) {
            matched = true;
            selectedCharAnimator = child.GetInChildren<engine::Animator>(true);
        }
    }
    if (!matched) Load(character);
}

void KnicketRendererController::Fire(const char* trigger) {
    if (selectedCharAnimator) selectedCharAnimator->SetTrigger(trigger);
}

void KnicketRendererController::PlayIdle() {
    Fire("Idle");
}

void KnicketRendererController::PlayCelebration() {
    Fire("Celebrate");
}

void KnicketRendererController::PlayShortCelebration() {
    Fire("CelebrateShort");
}

void KnicketRendererController::CheckKnicketNames() {
    const auto& entries = EnumTable<RendererCharacter>::entries;
    QFLog::Log("Checking " + std::to_string(entries.size()) + " render knickets >>>");
    for (const auto& entry : entries)
        if (entry.value != RendererCharacter::NONE && !engine::Templates::Exists(TemplateOf(entry.value)))
            QFLog::LogError("Knicket name " + std::string(entry.name) + " not found");
    QFLog::Log("<<< Checking complete >>>");
}

}  // namespace knickets
