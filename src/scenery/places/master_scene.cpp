/*
 * Builds two root objects: one holding services and the master controller, the other a canvas
 * holding the shared interface. It adds little itself beyond the controller, the effects layer and
 * the canvas; the area functions from master_parts.hpp fill in the rest, receiving the root or the
 * canvas to attach to. Order matters in both halves, since it decides what wakes first and what is
 * drawn on top.
 */
#include "scenery/places/master_scene.hpp"

#include "engine/audio/audio_clip.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "framework/notifications/notification_manager.hpp"
#include "framework/panels/panel_manager.hpp"
#include "framework/round/ui_in_game_effects.hpp"
#include "framework/services/master_controller.hpp"
#include "scenery/places/character_view.hpp"
#include "scenery/places/master_parts.hpp"

namespace knickets::scenery {

using namespace engine;

namespace {
constexpr int INTERFACE_SORTING = 10;  // over every place's own canvas
}

void BuildMasterScene(Scene& scene) {
    // The services wake before the master controller, which reads the profile as it starts.
    Object& root = scene.CreateRoot("Master");
    AddEconomyServices(root);
    AddProgressionServices(root);
    AddAccountServices(root);
    root.Add<NotificationManager>();
    auto& master = root.Add<MasterController>();
    master.loadingMusic = AudioClip::Load("Audio/Tunes/loading.ogg");
    master.completeMusic = {AudioClip::Load("Audio/Tunes/round-try-again.ogg"),
                            AudioClip::Load("Audio/Tunes/round-great.ogg"),
                            AudioClip::Load("Audio/Tunes/round-star.ogg")};
    BuildCharacterRenderer(root);

    Object& canvasObject = scene.CreateRoot("MasterCanvas");
    auto& canvas = canvasObject.Add<Canvas>();
    canvas.sortingOrder = INTERFACE_SORTING;
    canvasObject.Add<RectTransform>();
    canvasObject.Add<PanelManager>();
    // Score pop-ups float under every panel.
    Object& effects = canvasObject.AddChild("InGameEffects");
    // This child is created before the panel builders run; moving it below those calls would put
    // the pop-ups over the panels.
    effects.Add<RectTransform>().Stretch();
    effects.Add<UI_InGameEffects>();

    BuildSharedPanels(canvasObject);
    BuildRoundPanels(canvasObject);
    BuildStorePanels(canvasObject);
    BuildEconomyPanels(canvasObject);
    BuildProgressionPanels(canvasObject);
    BuildAccountPanels(canvasObject);
    BuildHubPanels(canvasObject);
}

}  // namespace knickets::scenery
