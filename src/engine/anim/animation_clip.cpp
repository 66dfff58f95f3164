/*
 * Stores keyed tracks and timed events, and writes the tracks' values at a given moment onto an
 * object tree. The builder methods sort what they are given by time, and the sampling helpers rely
 * on that order. Float tracks reach their target through setters in a table shared by the whole
 * program, so a property must be registered before a clip that animates it is sampled.
 */
#include "engine/anim/animation_clip.hpp"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/log.hpp"
#include "engine/scene/object.hpp"

namespace engine {

namespace {
std::unordered_map<std::string, AnimationProperties::Setter>& AnimatedPropertyTable() {
    static std::unordered_map<std::string, AnimationProperties::Setter> table;
    return table;
}

// Blends linearly between the two keys around the time and holds the end values outside them.
// Needs at least one key, sorted by time. With keys 10 at 1 s and 20 at 3 s, time 1.5 gives f =
// 0.25 and the value 12.5.
template <class T>
T SampleClipKeys(const std::vector<Keyframe<T>>& keys, float time) {
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // Finds the first key strictly later than the time. The two returns above guarantee that it
    // exists and has a key before it, so stepping back by one is valid.
    const auto next =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe<T>& k) { return t < k.time; });
    const auto prev = next - 1;
    const float span = next->time - prev->time;
    const float f = span > 0 ? (time - prev->time) / span : 1.f;
    return prev->value + (next->value - prev->value) * f;
}

// The last key at or before the time wins, which needs sorted keys. Before the first key its value
// already applies. With 1 at 0 s and 0 at 2 s, time 1.9 gives 1 and time 2 gives 0.
float StepClipKeys(const std::vector<Keyframe<float>>& keys, float time) {
    float value = keys.front().value;
    for (const auto& k : keys)
        if (k.time <= time) value = k.value;
    return value;
}

template <class T>
std::vector<Keyframe<T>> SortedClipKeys(std::vector<Keyframe<T>> keys) {
    // Stable, so keys sharing a time keep the order they were given in, and a stepped track takes
    // the later one.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Keyframe<T>& a, const Keyframe<T>& b) { return a.time < b.time; });
    return keys;
}
}  // namespace

void AnimationProperties::Register(std::string property, Setter set) {
    AnimatedPropertyTable()[std::move(property)] = std::move(set);
}

// The pointer leads into the table itself. Registering the same name again replaces the setter
// behind it.
const AnimationProperties::Setter* AnimationProperties::Find(const std::string& property) {
    const auto it = AnimatedPropertyTable().find(property);
    return it == AnimatedPropertyTable().end() ? nullptr : &it->second;
}

// A negative length becomes 0. The length is independent of the keys, so adding tracks does not
// extend it.
AnimationClip::AnimationClip(std::string name, float length, bool loop)
    : name_(std::move(name)), length_(std::max(0.f, length)), loop_(loop) {}

AnimationClip& AnimationClip::Position(std::string path, std::vector<Keyframe<Vec3>> keys) {
    // A track without keys is dropped, because sampling reads the first key unconditionally.
    if (!keys.empty()) tracks_.push_back({Channel::Position, std::move(path), {}, SortedClipKeys(std::move(keys)), {}});
    return *this;
}

AnimationClip& AnimationClip::Scale(std::string path, std::vector<Keyframe<Vec3>> keys) {
    if (!keys.empty()) tracks_.push_back({Channel::Scale, std::move(path), {}, SortedClipKeys(std::move(keys)), {}});
    return *this;
}

AnimationClip& AnimationClip::Rotation(std::string path, std::vector<Keyframe<Vec3>> keys) {
    if (!keys.empty()) tracks_.push_back({Channel::Rotation, std::move(path), {}, SortedClipKeys(std::move(keys)), {}});
    return *this;
}

AnimationClip& AnimationClip::Active(std::string path, std::vector<Keyframe<bool>> keys) {
    std::vector<Keyframe<float>> steps;
    // Flags become 1 or 0 so they can share the float storage; Sample turns them back with the 0.5
    // threshold.
    for (const auto& k : keys) steps.push_back({k.time, k.value ? 1.f : 0.f});
    if (!steps.empty()) tracks_.push_back({Channel::Active, std::move(path), {}, {}, SortedClipKeys(std::move(steps))});
    return *this;
}

AnimationClip& AnimationClip::Float(std::string path, std::string property, std::vector<Keyframe<float>> keys) {
    if (!keys.empty())
        tracks_.push_back({Channel::Float, std::move(path), std::move(property), {}, SortedClipKeys(std::move(keys))});
    return *this;
}

AnimationClip& AnimationClip::Event(AnimationEvent event) {
    events_.push_back(std::move(event));
    // Sorted after each addition, so events may be added in any order; those at the same time stay
    // in the order they were added.
    std::stable_sort(events_.begin(), events_.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    return *this;
}

AnimationClip& AnimationClip::Event(float time, std::string method, int intArg) {
    AnimationEvent e;
    e.time = time;
    e.method = std::move(method);
    e.intArg = intArg;
    return Event(std::move(e));
}

void AnimationClip::Sample(Object& root, float time) const {
    for (const Track& track : tracks_) {
        // The path is looked up on each call and no pointer is kept. Tracks run in the order they
        // were added, so the later of two tracks on the same channel of one target wins.
        Object* target = track.path.empty() ? &root : root.Find(track.path);
        if (!target) continue;  // a missing child is simply not animated
        switch (track.channel) {
            case Channel::Position:
                target->transform.SetLocalPosition(SampleClipKeys(track.vectors, time));
                break;
            case Channel::Scale:
                target->transform.SetLocalScale(SampleClipKeys(track.vectors, time));
                break;
            case Channel::Rotation:
                target->transform.SetLocalEuler(SampleClipKeys(track.vectors, time));
                break;
            case Channel::Active:
                target->SetActive(StepClipKeys(track.floats, time) > 0.5f);
                break;
            case Channel::Float:
                if (const auto* set = AnimationProperties::Find(track.property)) {
                    (*set)(*target, SampleClipKeys(track.floats, time));
                } else {
                    // Each unknown property is reported once per run; otherwise repeated sampling
                    // would log the same line again and again.
                    static std::unordered_set<std::string> warned;
                    if (warned.insert(track.property).second)
                        Log::Warning(fmt::format("No setter registered for animated property '{}'", track.property));
                }
                break;
        }
    }
}

}  // namespace engine
