/*
 * Runs a round from the sound clock and grades taps against it. InitGame picks the song and spawns
 * its notes, StartGame starts the music, and from then on Update derives timePassed, sends notes
 * off and ends the round when the song is over. Taps come in through OnBeatPressed and late notes
 * are found by UpdateBeats; both can end in OnBeatMiss, which breaks the combo. `beats` holds the
 * notes still to be judged, so a note leaves it once it is hit or too late.
 */
#include "minigames/arcade/dance_party/dance_party_controller.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "economy/profile/player_controller.hpp"
#include "engine/anim/animator.hpp"
#include "engine/audio/audio.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/random.hpp"
#include "engine/device/device_facts.hpp"
#include "engine/scene/object.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/ui_image.hpp"
#include "framework/audio/qf_audio_bank.hpp"
#include "framework/audio/qf_audio_manager.hpp"
#include "framework/services/master_controller.hpp"
#include "framework/settings/global_settings.hpp"
#include "minigames/arcade/dance_party/beat.hpp"
#include "minigames/arcade/dance_party/beat_track.hpp"
#include "progression/quests/quest_controller.hpp"

namespace knickets::dance_party {

using namespace engine;

namespace {
constexpr double MUSIC_LEAD = 0.01;  // seconds between asking for the song and its first sample
constexpr int NO_MISS = 0, FEW_MISSES = 4, SOME_MISSES = 9;

void Report(ObjectiveType type, int amount = 1) {
    if (QuestController* quests = QuestController::Instance()) quests->AddProgress(type, Scenes::DanceParty, amount);
}
}  // namespace

DancePartyController* DancePartyController::Instance() {
    return dynamic_cast<DancePartyController*>(GameController::Instance());
}

bool DancePartyController::Paused() const {
    const MasterController* master = MasterController::Instance();
    return master && master->GamePaused();
}

void DancePartyController::InitGame() {
    GameController::InitGame();
    if (!danceTracks.empty()) currentTrack = danceTracks[Random::Range(0, static_cast<int>(danceTracks.size()))];
    // A track without a song of its own falls back on danceTrack, or else on the bank's first
    // clip.
    if (!currentTrack.song) currentTrack.song = GetDanceTrack();
    danceTrack = currentTrack.song;
    if (comboDisplay) comboDisplay->SetActive(true);
    UpdateComboBar();
    currentTrack.SpawnBeats(*this);
    // The notes wait above their lanes until the song starts: set off now, they would run ahead of it
    // through the how-to and the countdown.
}

void DancePartyController::StartGame() {
    StartMusic();
    notesMissed = perfectStreak = bestStreak = 0;
    GameController::StartGame();
    allGreatOrPerfect = true;
    timePassed = 0;
    // Sends off at once the notes due within 1500 / 450, about 3.3 s at the default speed.
    UpdateBeats();
}

void DancePartyController::OnGameOver() {
    // Read before the base call has a chance to change it; the quests are reported only if the
    // round was still running.
    const bool first = gameRunning;
    GameController::OnGameOver();
    if (!first) return;
    // The combo stands on the board above the lanes, higher than the end card reaches: it goes with the
    // rest of the round's readouts rather than peek out over the card.
    if (comboDisplay) comboDisplay->SetActive(false);
    ReportEndOfRound();
}

// The limits nest: 3 misses report both the under-5 and the under-10 objectives, and 0 misses
// report all three.
void DancePartyController::ReportEndOfRound() {
    if (allGreatOrPerfect) Report(ObjectiveType::DanceParty_AllGreatOrPerfect);
    if (notesMissed <= FEW_MISSES) Report(ObjectiveType::DanceParty_MissLessThan5);
    if (notesMissed <= SOME_MISSES) {
        Report(ObjectiveType::DanceParty_MissLessThan10);
        if (notesMissed == NO_MISS) Report(ObjectiveType::DanceParty_NoMiss);
    }
    bestStreak = std::max(bestStreak, perfectStreak);
    Report(ObjectiveType::DanceParty_PerfectInARow, bestStreak);
}

void DancePartyController::Update() {
    CheckForHardwareBackPressed();
    if (!gameRunning || !musicStarted) return;
    if (Paused()) {
        if (musicPlaying) {
            PauseMusic();
            // A body keeps its velocity, so each moving note is stopped by hand. With Moving
            // cleared, UpdateBeats places it afresh from the clock after the pause.
            for (const Ref<Beat>& beat : beats)
                if (beat && beat->Moving) beat->StopMoving();
        }
        return;
    }
    if (!musicPlaying) ResumeMusic();
    timePassed = static_cast<float>(Audio::Clock() - startTime);
    const ClipPtr song = GetDanceTrack();
    if (musicPlaying && song && timePassed >= song->Length()) {
        OnGameOver();
        if (musicPlayer) musicPlayer->SetMute(true);
        return;
    }
    UpdateBeats();
}

void DancePartyController::SpawnBeat(int track, float targetTime, bool custom) {
    if (track < 0 || track >= static_cast<int>(targets.size()) || !targets[track] || !beatPrefab) return;
    BeatTrack& lane = *targets[track];
    if (!lane.button) return;
    const std::string& platform = DeviceFacts::Get().platform;
    // The delay shifts the due time for both the slide and the grading: with a delay of 0.1, a
    // note at 2.0 is due at 2.1.
    if (platform == "Android") targetTime += androidBeatDelay;
    if (platform == "IPhonePlayer") targetTime += iosBeatDelay;
    Object& note = Instantiate(beatPrefab, lane.button.Get(), "Beat");
    Beat* beat = note.Get<Beat>();
    if (!beat) return;
    beat->Configure(targetTime, lane);
    beat->customNote = custom;
    beats.push_back(*beat);
}

// Height follows from time: a note due at 12 s when 10 s have passed belongs (12 - 10) * 450 = 900
// units up. It is placed there only when it sets off, and its body carries it from then on.
void DancePartyController::UpdateBeats() {
    std::vector<Beat*> missed;
    bool near = false;
    for (const Ref<Beat>& ref : beats) {
        Beat* beat = ref.Get();
        if (!beat) continue;
        const float yPos = (beat->TargetTime - timePassed) * beatSpeed;
        if (yPos < START_ABOVE && !beat->Moving) beat->StartMoving(yPos, beatSpeed);
        const float d = std::abs(beat->TargetTime - timePassed);
        // Late by more than the good window, so no tap can score it any more. An early note has
        // yPos above 0 and is left alone.
        if (yPos < 0 && d > goodHitTime) missed.push_back(beat);
        if (d < NEAR_SECONDS) near = true;
    }
    if (danceAnimator) danceAnimator->SetInt(DANCE_MOVE, near ? Random::Range(1, DANCE_MOVES + 1) : 0);
    // Handled after the loop, because erasing from beats inside it would invalidate the iteration.
    for (Beat* beat : missed) {
        BeatTrack* lane = beat->Track.Get();
        std::erase_if(beats, [beat](const Ref<Beat>& b) { return b.Get() == beat; });
        if (lane) OnBeatMiss(beat, *lane);
    }
}

// Early and late count alike: with the default times, 0.05 s off is perfect, 0.1 great, 0.2 good,
// and 0.25 or more a miss. A null beat counts as infinitely far, so it leaves through the miss
// branch before anything below dereferences it. A tap far too early costs a miss but leaves the
// note in play.
void DancePartyController::OnBeatPressed(Beat* beat, BeatTrack& track) {
    const float d = beat ? std::abs(beat->TargetTime - timePassed) : std::numeric_limits<float>::infinity();
    if (d >= goodHitTime) {
        OnBeatMiss(beat, track);
        return;
    }
    if (d < perfectHitTime) {
        OnBeatHit(perfectScore, *beat, perfectHitEffect);
        ++perfectStreak;
        Report(ObjectiveType::DanceParty_Perfect);
    } else if (d < greatHitTime) {
        bestStreak = std::max(bestStreak, perfectStreak);
        perfectStreak = 0;
        OnBeatHit(greatScore, *beat, greatHitEffect);
    } else {
        allGreatOrPerfect = false;
        bestStreak = std::max(bestStreak, perfectStreak);
        perfectStreak = 0;
        OnBeatHit(goodScore, *beat, goodHitEffect);
    }
    std::erase_if(beats, [beat](const Ref<Beat>& b) { return b.Get() == beat; });
    // Comes after OnBeatHit, which needs the note's position for its effect.
    Destroy(beat->Host());
    SetScore(score);
}

void DancePartyController::OnBeatHit(int points, Beat& beat, const TemplateBuilder& effectPrefab) {
    ++comboCounter;
    score += points;
    UpdateComboBar();
    Effect(effectPrefab, beat.Host().transform.Position());
}

void DancePartyController::OnBeatMiss(Beat* /*beat*/, BeatTrack& track) {
    ++notesMissed;
    if (danceAnimator) danceAnimator->SetTrigger(STUMBLE);
    comboCounter = 0;
    score = std::max(0, score - missPenalty);
    if (track.button) Effect(missEffect, track.button->transform.Position());
    SetScore(score);
    UpdateComboBar();
}

// The bar shows progress since the last full one: with a threshold of 12, a combo of 15 fills
// 3/12, while 12 itself empties the bar and drops the coin. The threshold is held at 1 or more so
// that it can divide.
void DancePartyController::UpdateComboBar() {
    if (comboCounterText) comboCounterText->text = "x" + std::to_string(comboCounter);
    const int threshold = std::max(1, coinRewardComboThreshold);
    if (comboBar) comboBar->SetFillAmount(static_cast<float>(comboCounter % threshold) / static_cast<float>(threshold));
    // Zero divides evenly too, so without the first test a broken combo would drop a coin.
    if (comboCounter <= 0 || comboCounter % threshold != 0) return;
    MasterController* master = MasterController::Instance();
    const PlayerController* player = PlayerController::Instance();
    // Coins stop one short of the unlock threshold: if that were 100, a player holding 99 would
    // get no more here, and the objective would not be reported either.
    if (!master || !player || player->TotalCoins() >= master->GetGlobalSettings().BlindBagUnlockThreshold - 1) return;
    if (coinPrefab && comboCounterText) {
        coinPrefab->transform.SetPosition(comboCounterText->Host().transform.Position());
        coinPrefab->SetActive(true);
    }
    Report(ObjectiveType::DanceParty_FillCombo);
}

void DancePartyController::StartMusic() {
    musicStarted = musicPlaying = true;
    startTime = Audio::Clock() + MUSIC_LEAD;
    QFAudioManager::PlayMusic(GetDanceTrack(), 0, 1, true, QFAudioManager::FadeTypes::FadeOutFadeIn);
}

void DancePartyController::PauseMusic() {
    musicPlaying = false;
    pauseTime = Audio::Clock();
    QFAudioManager::PauseMusic(0);
}

void DancePartyController::ResumeMusic() {
    musicPlaying = true;
    // Moves the start by the length of the pause, so timePassed goes on from where it stood: a
    // pause from 30 to 35 s adds 5.
    startTime += Audio::Clock() - pauseTime;
    QFAudioManager::ResumeMusic(0);
}

ClipPtr DancePartyController::GetDanceTrack() {
    if (!danceTrack && musicBank && !musicBank->groups.empty() && !musicBank->groups.front().clips.empty())
        danceTrack = musicBank->groups.front().clips.front().clip;
    return danceTrack;
}

void DancePartyController::Effect(const TemplateBuilder& effect, Vec3 at) {
    if (!effect || !canvas) return;
    Object& made = Instantiate(effect, canvas.Get(), "Effect");
    made.transform.SetPosition(at);
}

}  // namespace knickets::dance_party
