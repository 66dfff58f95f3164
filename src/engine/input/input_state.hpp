#pragma once
// What Input keeps between calls, shared by the files that make it up; nothing outside input/ reads it.
#include <array>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/input/input.hpp"

namespace engine::input_detail {

constexpr int PRIMARY_FINGER = 0;
// The finger the Ctrl key makes up on a desktop.
constexpr int MIRROR_FINGER = 1;
constexpr size_t KEY_COUNT = static_cast<size_t>(Key::Num9) + 1;

enum class FedKind { Down, Move, Up, Cancel, KeyDown, KeyUp, Text, Wheel };

/// One call of the feeding side, kept until the frame that shows it.
struct Fed {
    FedKind kind;
    int fingerId = 0;
    Vec2 position{0};
    Key key = Key::Unknown;
    std::string text;
};

/// A finger that is down: its touch as shown, and whether it moved since the last frame.
struct FingerTrack {
    Touch touch;
    Vec2 lastFramePosition{0};
    bool moved = false;
};

struct LastTap {
    double time = -1;
    Vec2 position{0};
    int count = 0;
};

struct InputState {
    std::vector<Fed> queue;
    std::vector<Touch> touches;
    std::vector<FingerTrack> fingers;  // fingers down, in the order they went down
    std::array<bool, KEY_COUNT> held{};
    std::array<bool, KEY_COUNT> pressed{};
    std::array<bool, KEY_COUNT> released{};
    std::string typed;
    Vec2 scroll{0};
    std::unordered_map<int, LastTap> taps;
    bool tiltSet = false;
    float tilt = 0;
    Vec2 screen{1280, 720};
    Vec2 hover{0};  // where the mouse is while no button is down
    bool mirroring = false;
    Vec2 mirrorCentre{0};
};

InputState& In();
FingerTrack* FindFinger(int fingerId);

// Fingers, with the mirrored second finger following the first while Ctrl is held.
void ApplyDown(int fingerId, Vec2 position);
void ApplyMove(int fingerId, Vec2 position);
void ApplyUp(int fingerId, Vec2 position);
void ApplyCancel(int fingerId);
void FollowCtrl(bool held);

}  // namespace engine::input_detail
