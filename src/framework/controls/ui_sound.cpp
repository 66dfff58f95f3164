/*
 * Sends each interface sound to the player set for its kind, or else to a built-in one that uses a
 * small pool of sources. The pool is made at first use, on one object kept across scene loads.
 */
#include "framework/controls/ui_sound.hpp"

#include <array>

#include "engine/audio/audio_source.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/scene_manager.hpp"

namespace knickets {

namespace {

// Enough for a click, a panel leaving and the next appearing in one moment.
constexpr int UI_VOICES = 4;

struct Players {
    UiSound::ClipPlayer clip;
    UiSound::BankPlayer bank;
};
Players& Current() {
    static Players players;
    return players;
}

engine::AudioSource& FreeSource() {
    static engine::Ref<engine::Object> host;
    static int next = 0;
    // Made again if the object was destroyed, as the static reference outlives it.
    if (!host || host->IsDestroyed()) {
        engine::Object& made = engine::SceneManager::Active().CreateRoot("UiSounds");
        for (int i = 0; i < UI_VOICES; ++i) made.Add<engine::AudioSource>();
        engine::SceneManager::KeepAcrossLoads(made);
        host = &made;
    }
    const auto sources = host->GetAll<engine::AudioSource>();
    for (engine::AudioSource* s : sources)
        if (!s->IsPlaying()) return *s;
    // All busy: they give way in turn.
    next = (next + 1) % static_cast<int>(sources.size());
    // While all four stay busy, the first to be cut off is index 1, then 2, 3, 0 and 1 again.
    return *sources[static_cast<size_t>(next)];
}

void PlayBuiltIn(const engine::ClipPtr& clip) {
    // Tested first, so a null clip cuts off no playing source.
    if (!clip) return;
    FreeSource().Play(clip, 1, false);
}

}  // namespace

void UiSound::PlayOnce(const engine::ClipPtr& clip) {
    if (Current().clip)
        Current().clip(clip);
    else
        PlayBuiltIn(clip);
}

void UiSound::PlayFromBank(const std::string& bank, const std::string& clip) {
    // The two players fall back separately: setting only a clip player leaves banks to the
    // built-in one.
    if (Current().bank)
        Current().bank(bank, clip);
    else
        PlayBuiltIn(engine::AudioClip::Load(BankClipPath(bank, clip)));
}

void UiSound::SetPlayers(ClipPlayer clipPlayer, BankPlayer bankPlayer) {
    Current() = {std::move(clipPlayer), std::move(bankPlayer)};
}

std::string UiSound::BankClipPath(const std::string& bank, const std::string& clip) {
    return "Audio/" + bank + "/" + clip;
}

}  // namespace knickets
