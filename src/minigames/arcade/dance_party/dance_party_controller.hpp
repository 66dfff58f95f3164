#pragma once
// The dance party: notes slide down four lanes to the song, and the child taps a lane's button as its
// note arrives. Each tap is perfect, great, good or a miss by how far it is from the note's time; hits
// in a row fill the combo bar, and every full bar drops a coin. The round lasts exactly one song.
//
// The round's clock is the sound clock, not the frame clock: notes are placed from it every frame and
// taps are measured against it.
#include <memory>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/scene/scene.hpp"
#include "framework/round/game_controller.hpp"
#include "minigames/arcade/dance_party/dance_track.hpp"

namespace engine {
class Animator;
class AudioSource;
class Object;
class Text;
class UiImage;
}  // namespace engine

namespace knickets {
class QFAudioBank;
}

namespace knickets::dance_party {

class Beat;
class BeatTrack;

class DancePartyController : public GameController {
public:
    static constexpr const char* DancePartyIntroText1 = "IntroText/DanceParty1";
    static constexpr const char* DancePartyIntroText2 = "IntroText/DanceParty2";
    static constexpr const char* DancePartyIntroText3 = "IntroText/DanceParty3";
    static constexpr const char* DANCE_MOVE = "DanceMove";
    static constexpr const char* STUMBLE = "Stumble";
    static constexpr int DANCE_MOVES = 6;
    static constexpr int LANES = 4;
    static constexpr float NEAR_SECONDS = 1;    // a note this close to its time sets the dancer going
    static constexpr float START_ABOVE = 1500;  // local units above the hit line at which a note sets off

    /// The scene's round controller when it is this game's, else null.
    static DancePartyController* Instance();

    engine::Ref<engine::Animator> danceAnimator;
    engine::Ref<engine::Object> canvas;  // where the hit and miss effects appear
    engine::TemplateBuilder beatPrefab;
    float beatSpeed = 450;
    std::vector<engine::Ref<BeatTrack>> targets;
    float goodHitTime = 0.25f, greatHitTime = 0.15f, perfectHitTime = 0.08f;
    int goodScore = 4, greatScore = 7, perfectScore = 10;
    int missPenalty = 2;
    engine::Ref<engine::UiImage> comboBar;
    engine::Ref<engine::Text> comboCounterText;
    engine::Ref<engine::Object> comboDisplay;  // the bar and its count: the round's readout, put away at the end
    int coinRewardComboThreshold = 12;
    engine::TemplateBuilder missEffect, goodHitEffect, greatHitEffect, perfectHitEffect;
    engine::Ref<engine::AudioSource> musicPlayer;
    std::shared_ptr<QFAudioBank> musicBank;
    float timePassed = 0;
    std::vector<DanceTrack> danceTracks;
    float iosBeatDelay = 0, androidBeatDelay = 0;

    DanceTrack currentTrack;
    std::vector<engine::Ref<Beat>> beats;
    int comboCounter = 0;
    double startTime = 0, pauseTime = 0;
    bool musicStarted = false, musicPlaying = false;
    int notesMissed = 0;
    int perfectStreak = 0, bestStreak = 0;
    bool allGreatOrPerfect = true;
    engine::ClipPtr danceTrack;

    void SpawnBeat(int track, float targetTime, bool custom);
    /// A lane was tapped; `beat` is its note nearest the hit line, or null.
    void OnBeatPressed(Beat* beat, BeatTrack& track);
    void OnBeatHit(int points, Beat& beat, const engine::TemplateBuilder& effectPrefab);
    void OnBeatMiss(Beat* beat, BeatTrack& track);
    void UpdateComboBar();
    void UpdateBeats();
    void StartMusic();
    void PauseMusic();
    void ResumeMusic();
    engine::ClipPtr GetDanceTrack();

    bool Paused() const;

    void InitGame() override;
    void StartGame() override;
    void OnGameOver() override;
    void Update() override;

private:
    void Effect(const engine::TemplateBuilder& effect, engine::Vec3 at);
    void ReportEndOfRound();
};

}  // namespace knickets::dance_party
