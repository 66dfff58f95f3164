/*
 * Turns a song's description into notes on the controller's lanes, and holds the one song written
 * here. SpawnBeats creates all the notes in one call: first a random lane for each grid beat
 * inside a stretch, then the hand-placed moves, whose times count from their sequence's start.
 */
#include "minigames/arcade/dance_party/dance_track.hpp"

#include <string>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "minigames/arcade/dance_party/dance_party_controller.hpp"

namespace knickets::dance_party {

namespace {
constexpr float SECONDS_PER_MINUTE = 60;
}  // namespace

float DanceTrack::Length() const {
    return song ? song->Length() : 0;
}

bool DanceTrack::HasBeat(float time) const {
    for (const FloatRange& range : beatTimes)
        if (range.Contains(time)) return true;
    return false;
}

void DanceTrack::SpawnBeats(DancePartyController& controller) const {
    const float beats = bpm * Length() / SECONDS_PER_MINUTE;
    engine::Log::Info(std::to_string(beats) + " beats");
    // At 120 beats a minute a 10 second song gives 20 beats, the last at 9.5 s. Without a song the
    // count is 0 and the grid adds nothing.
    for (int i = 0; static_cast<float>(i) < beats; ++i) {
        const float time = static_cast<float>(i) / bpm * SECONDS_PER_MINUTE;
        if (HasBeat(time)) controller.SpawnBeat(engine::Random::Range(0, DancePartyController::LANES), time, false);
    }
    for (const DanceSequence& sequence : sequences)
        for (const DanceMove& move : sequence.moves) {
            const int lane = move.track < 0 ? engine::Random::Range(0, DancePartyController::LANES) : move.track;
            controller.SpawnBeat(lane, sequence.startTime + move.time, true);
        }
}

DanceTrack PartyTrack() {
    // "Disco Hop" at 120 beats a minute: a beat every half second, 26 bars of four.
    DanceTrack track;
    track.song = engine::AudioClip::Load("Audio/Tunes/dance-party");
    track.bpm = 120;
    // A stretch leaves out its end: 4 to 12 gives 16 notes, the last at 11.5 s, and the sequence
    // starting at 12 supplies that beat without doubling it.
    track.beatTimes = {{4, 12}, {20, 28}, {36, 44}};
    // The quieter bars get a note every other beat, walking across the lanes and back.
    track.sequences = {
        {12, {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 3}, {5, 2}, {6, 1}, {7, 0}}},
        {28, {{0, -1}, {1, -1}, {2, 0}, {2.5f, 3}, {4, -1}, {5, -1}, {6, 1}, {6.5f, 2}}},
        {44, {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 1}, {5, 2}}},
    };
    return track;
}

}  // namespace knickets::dance_party
