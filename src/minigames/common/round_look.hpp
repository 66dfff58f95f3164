#pragma once
// What every round sets the same way when its scene is built: which place it is, its how-to pages and
// who reads them, its tune, and the shared coin and clock sounds.
//
//   DressRound(controller, {.game = Scenes::BoneToss, .howTo = {"IntroText/BoneToss1"},
//                           .host = RendererCharacter::Bramble, .tune = "bone-toss"});
#include <string>
#include <vector>

#include "framework/core/scenes.hpp"
#include "framework/render_view/renderer_character.hpp"
#include "framework/round/game_controller.hpp"

namespace knickets {

struct RoundLook {
    Scenes game = Scenes::None;
    std::vector<std::string> howTo;                      // the first-play pages, as terms
    RendererCharacter host = RendererCharacter::NONE;    // reads the how-to
    RendererCharacter inGame = RendererCharacter::NONE;  // in the corner while playing; none leaves it as it is
    std::string tune;                                    // under Audio/Tunes/
    ScoreUI scoreUI = ScoreUI::ScoreAndTimer;
    bool whistle = true;  // at time-up; a round that ends by its own rule may have none
};

void DressRound(GameController& round, const RoundLook& look);

/// Builds these characters' figures in the character view now, while the scene loads, and leaves the view
/// showing what it showed: one that first appears mid-round then costs no frame its pictures.
void PrepareCharacters(const std::vector<RendererCharacter>& characters);

}  // namespace knickets
