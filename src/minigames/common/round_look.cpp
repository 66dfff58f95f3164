/*
 * Copies a look's settings and sounds into a round, and separately gets figures built ahead of use
 * by showing each one briefly.
 */
#include "minigames/common/round_look.hpp"

#include "engine/audio/audio_clip.hpp"
#include "framework/render_view/knicket_renderer_controller.hpp"

namespace knickets {

void DressRound(GameController& round, const RoundLook& look) {
    round.game = look.game;
    round.scoreUI = look.scoreUI;
    round.type = TutorialType::Text;
    round.tutorialMessages = look.howTo;
    round.tutorialCharacter = look.host;
    // NONE keeps the character the round already has.
    if (look.inGame != RendererCharacter::NONE) round.inGameCharacter = look.inGame;
    round.backgroundMusic = engine::AudioClip::Load("Audio/Tunes/" + look.tune);
    round.coinCollectSound = engine::AudioClip::Load("Audio/Effects/coin");
    // Reuses the clip loaded just above, so that line must come first.
    round.onCoinSounds = {round.coinCollectSound};
    round.timeRunningOutSound = engine::AudioClip::Load("Audio/Effects/count-tick");
    // Without the whistle, `timeUpSound` is left as it was.
    if (look.whistle) round.timeUpSound = engine::AudioClip::Load("Audio/Effects/time-up");
}

void PrepareCharacters(const std::vector<RendererCharacter>& characters) {
    KnicketRendererController* view = KnicketRendererController::Instance();
    if (!view) return;
    // Showing a character builds its figure once; showing the previous one again puts the view back.
    const RendererCharacter shown = view->Shown();
    // `shown` has to be read before this loop, which replaces the character on view.
    for (RendererCharacter character : characters) view->SetCharacter(character);
    view->SetCharacter(shown);
}

}  // namespace knickets
