#pragma once
// A keyed clip: tracks that set values on the animator's object and its descendants (found by child path,
// "" for the object itself) and events that call methods at given times. Keys are blended linearly;
// the active flag steps.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/math.hpp"

namespace engine {

class Object;

template <class T>
struct Keyframe {
    float time;  // seconds into the clip
    T value;
};

/// A call made when the clip passes `time`, once per loop.
struct AnimationEvent {
    float time = 0;
    std::string method;
    int intArg = 0;
    float floatArg = 0;
    std::string stringArg;
};

/// Setters for float tracks by property name ("alpha", "fill", ...). The game registers them, so clips can
/// animate graphics and materials without the animation code knowing those types.
class AnimationProperties {
public:
    using Setter = std::function<void(Object& target, float value)>;
    static void Register(std::string property, Setter set);
    static const Setter* Find(const std::string& property);
};

class AnimationClip {
public:
    AnimationClip(std::string name, float length, bool loop = false);

    const std::string& Name() const { return name_; }
    float Length() const { return length_; }
    bool Loops() const { return loop_; }

    AnimationClip& Position(std::string path, std::vector<Keyframe<Vec3>> keys);
    AnimationClip& Scale(std::string path, std::vector<Keyframe<Vec3>> keys);
    /// Euler degrees, blended as numbers: keys 0 and 360 make a full turn.
    AnimationClip& Rotation(std::string path, std::vector<Keyframe<Vec3>> keys);
    AnimationClip& Active(std::string path, std::vector<Keyframe<bool>> keys);
    AnimationClip& Float(std::string path, std::string property, std::vector<Keyframe<float>> keys);
    AnimationClip& Event(AnimationEvent event);
    AnimationClip& Event(float time, std::string method, int intArg = 0);

    const std::vector<AnimationEvent>& Events() const { return events_; }

    /// Writes every track at `time` seconds (already wrapped or clamped into the clip).
    void Sample(Object& root, float time) const;

private:
    enum class Channel { Position, Scale, Rotation, Active, Float };
    struct Track {
        Channel channel;
        std::string path;
        std::string property;
        std::vector<Keyframe<Vec3>> vectors;
        std::vector<Keyframe<float>> floats;  // the active flag is stored as 0 or 1
    };

    std::string name_;
    float length_;
    bool loop_;
    std::vector<Track> tracks_;
    std::vector<AnimationEvent> events_;
};

}  // namespace engine
