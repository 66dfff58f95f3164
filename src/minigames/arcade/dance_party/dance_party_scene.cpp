/*
 * Assembles the dance game's scene in one pass: the camera and sun, then the party room, then the
 * controller with its settings, and last the lanes. The controller is where the parts meet, as it
 * is given the dancer's animator, the audio source and whatever the lanes wire in. The dancer
 * stands under the same set object as the room, while the lanes get a root of their own.
 */
#include "minigames/arcade/dance_party/dance_party_scene.hpp"

#include "engine/anim/animator.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/light.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/scene.hpp"
#include "framework/audio/qf_audio_bank.hpp"
#include "minigames/arcade/dance_party/dance_party_controller.hpp"
#include "minigames/arcade/dance_party/dance_party_lanes.hpp"
#include "minigames/arcade/dance_party/dance_party_set.hpp"
#include "minigames/common/keep_width_in_view.hpp"
#include "minigames/common/stage_camera.hpp"
#include "scenery/kit/palette.hpp"

namespace knickets::dance_party {

using namespace engine;

namespace {
constexpr Vec3 CAMERA_AT{0, 0.6f, 9.5f};
constexpr float CAMERA_FOV = 34;

void Round(DancePartyController& c) {
    c.game = Scenes::DanceParty;
    c.scoreUI = ScoreUI::ScoreOnly;  // the song is the clock
    c.hasCountdown = true;
    // The song is this game's music: the base must not start a tune of its own over it.
    c.playMusic = MusicPlayTime::Never;
    c.type = TutorialType::Text;
    c.tutorialMessages = {DancePartyController::DancePartyIntroText1, DancePartyController::DancePartyIntroText2,
                          DancePartyController::DancePartyIntroText3};
    c.tutorialCharacter = RendererCharacter::Fizz;
    c.coinCollectSound = AudioClip::Load("Audio/Effects/coin");
    // Takes the clip loaded just above, so the two lines must keep their order.
    c.onCoinSounds = {c.coinCollectSound};
    c.danceTracks = {PartyTrack()};
    c.musicBank = QFAudioBank::LoadBank("music");
    c.androidBeatDelay = 0;  // the desktop's sound has no lag to make up for
    c.iosBeatDelay = 0;
}

}  // namespace

void BuildDancePartyScene(Scene& scene) {
    // The second point reuses the camera's own height, so the two stay level when CAMERA_AT is
    // moved.
    Camera& camera = StageCamera(scene, CAMERA_AT, {0, CAMERA_AT.y, 0}, kit::Colours(kit::Tone::Grape).shade);
    camera.fieldOfView = CAMERA_FOV;
    camera.Host().Add<KeepWidthInView>();
    StageSun(scene, {35, 160, 0});

    Object& set = scene.CreateRoot("Set");
    BuildPartyRoom(set);

    Object& controllerObject = scene.CreateRoot("DancePartyController");
    auto& controller = controllerObject.Add<DancePartyController>();
    Round(controller);
    controller.danceAnimator = BuildDancer(set);
    controller.musicPlayer = controllerObject.Add<AudioSource>();
    // Comes last because the lanes need both the finished camera and a controller to be wired
    // into.
    BuildLanes(scene.CreateRoot("Play"), camera, controller);
}

}  // namespace knickets::dance_party
