#pragma once
// Builders of the panels that the master scene hangs under its canvas, one file each.
namespace engine {
class Object;
}

namespace knickets::scenery {

void BuildInGameHUDPanel(engine::Object& canvas);
void BuildPausePanel(engine::Object& canvas);
/// The grown-ups' settings, with the gate its links ask.
void BuildSettingsPanels(engine::Object& canvas);
void BuildGifPanel(engine::Object& canvas);
void BuildEndGamePanel(engine::Object& canvas);

void BuildSceneTransitionPanel(engine::Object& canvas);
void BuildDialogPanel(engine::Object& canvas);
void BuildBlackBackgroundPanel(engine::Object& canvas);
void BuildLoadingPopupPanel(engine::Object& canvas);
/// The Hushlets street's lockets, found and still hidden.
void BuildHushletsLocketPanel(engine::Object& canvas);

}  // namespace knickets::scenery
