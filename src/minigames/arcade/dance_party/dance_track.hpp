#pragma once
// A song for the dance floor and the notes written for it: every beat of the song's grid inside the
// `beatTimes` stretches, plus hand-placed sequences of moves.
#include <vector>

#include "engine/audio/audio_clip.hpp"

namespace knickets::dance_party {

class DancePartyController;

/// Seconds of the song, from `min` up to but not including `max`.
struct FloatRange {
    float min = 0;
    float max = 0;
    bool Contains(float value) const { return min <= value && value < max; }
};

struct DanceMove {
    float time = 0;  // seconds after its sequence's start
    int track = -1;  // lane 0 to 3; negative picks one at random
    int anim = -1;
};

struct DanceSequence {
    float startTime = 0;  // seconds into the song
    std::vector<DanceMove> moves;
};

struct DanceTrack {
    engine::ClipPtr song;
    float bpm = 120;
    std::vector<FloatRange> beatTimes;
    std::vector<DanceSequence> sequences;

    const engine::ClipPtr& Song() const { return song; }
    /// Seconds the song lasts; 0 without one.
    float Length() const;
    bool HasBeat(float time) const;
    /// Creates every note of the song on the controller's lanes.
    void SpawnBeats(DancePartyController& controller) const;
};

/// The song this game plays, with its notes.
DanceTrack PartyTrack();

}  // namespace knickets::dance_party
