#pragma once
// Builders of the round's panels, each under the master canvas.
namespace engine {
class Object;
}

namespace knickets::scenery {

void BuildInGameHUDPanel(engine::Object& canvas);
void BuildPausePanel(engine::Object& canvas);
void BuildGifPanel(engine::Object& canvas);
void BuildEndGamePanel(engine::Object& canvas);

void BuildSceneTransitionPanel(engine::Object& canvas);
void BuildDialogPanel(engine::Object& canvas);
void BuildLoadingPopupPanel(engine::Object& canvas);

}  // namespace knickets::scenery
