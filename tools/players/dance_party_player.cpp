// Plays the dance party by tapping the lanes: the good player taps each note as it reaches its button,
// the clumsy one is early or late, skips some and now and then hits the wrong lane, and the idle one only
// listens to the song.
#include <memory>
#include <set>
#include <vector>

#include "driver.hpp"
#include "engine/core/random.hpp"
#include "engine/scene/object.hpp"
#include "minigames/arcade/dance_party/beat.hpp"
#include "minigames/arcade/dance_party/beat_track.hpp"
#include "minigames/arcade/dance_party/dance_party_controller.hpp"
#include "minigames/arcade/dance_party/dance_party_scene.hpp"
#include "round_steps.hpp"

namespace drive {

namespace {

using namespace knickets::dance_party;

constexpr float DANCE_FRAME = 1.f / 60;
constexpr float SONG_SECONDS_AT_MOST = 90;
constexpr float GOOD_LEAD = 0.01f;  // seconds: the tap lands on the next frame
constexpr int CLUMSY_SKIP_PERCENT = 25;
constexpr int CLUMSY_WRONG_LANE_PERCENT = 10;
constexpr float CLUMSY_SLOP = 0.2f;  // seconds early or late, at most

class DancePartyPlayer : public GamePlayer {
public:
    RoundResult PlayRound(Driver& driver, PlayStyle style) override {
        if (!ThroughHowTo(driver)) return UntilRoundEnds(driver);
        std::set<const Beat*> decided;               // notes this player has already tapped, or chosen to let pass
        std::vector<std::pair<int, float>> planned;  // lanes and the song time to tap them at
        for (float t = 0; t < SONG_SECONDS_AT_MOST && RoundRunning(); t += DANCE_FRAME) {
            DancePartyController* game = DancePartyController::Instance();
            if (style == PlayStyle::Idle || !game) {
                driver.Wait(DANCE_FRAME);
                continue;
            }
            std::vector<int> lanes;
            for (const auto& ref : game->beats) {
                const Beat* beat = ref.Get();
                if (!beat || !beat->Track || decided.count(beat)) continue;
                float at = beat->TargetTime;
                if (style == PlayStyle::Clumsy) {
                    if (beat->TargetTime - game->timePassed > 1) continue;  // decides when it sees the note
                    decided.insert(beat);
                    if (engine::Random::Range(0, 100) < CLUMSY_SKIP_PERCENT) continue;
                    at += engine::Random::Range(-CLUMSY_SLOP, CLUMSY_SLOP);
                    planned.push_back({beat->Track->index, at});
                    continue;
                }
                if (at - game->timePassed <= GOOD_LEAD) {
                    decided.insert(beat);
                    lanes.push_back(beat->Track->index);
                }
            }
            for (auto it = planned.begin(); it != planned.end();) {
                if (it->second - game->timePassed > GOOD_LEAD) {
                    ++it;
                    continue;
                }
                int lane = it->first;
                if (engine::Random::Range(0, 100) < CLUMSY_WRONG_LANE_PERCENT) lane = (lane + 1) % 4;
                lanes.push_back(lane);
                it = planned.erase(it);
            }
            TapLanes(driver, *game, lanes);
        }
        return UntilRoundEnds(driver);
    }

private:
    /// One finger on each lane at once, for one frame.
    static void TapLanes(Driver& driver, DancePartyController& game, const std::vector<int>& lanes) {
        std::vector<std::pair<int, int>> at;
        for (int lane : lanes) {
            if (lane < 0 || lane >= static_cast<int>(game.targets.size()) || !game.targets[lane]) continue;
            int x = 0, y = 0;
            if (!game.targets[lane]->button || !OnScreen(game.targets[lane]->button->transform.Position(), x, y))
                continue;
            at.push_back({x, y});
        }
        for (size_t i = 0; i < at.size(); ++i) driver.Down(static_cast<int>(i), at[i].first, at[i].second);
        driver.Wait(DANCE_FRAME);
        for (size_t i = 0; i < at.size(); ++i) driver.Up(static_cast<int>(i), at[i].first, at[i].second);
        if (!at.empty()) driver.Wait(DANCE_FRAME);
    }
};

const bool dancePartyRegistered = [] {
    GamePlayers::Register(DANCE_PARTY_SCENE, [] { return std::make_unique<DancePartyPlayer>(); });
    return true;
}();

}  // namespace

}  // namespace drive
