#pragma once
// One stretch of the event street, around one event game's shop: its tune, its walkers and the
// decorations that show only while the camera is on it.
#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"
#include "framework/core/scenes.hpp"

namespace knickets {

class EventStreetSegment : public engine::Component {
public:
    // Set when the street is built.
    Scenes segmentName = Scenes::None;
    engine::ClipPtr backgroundMusic;
    std::vector<engine::Ref<engine::Object>> knicketPositions;
    std::vector<std::string> knickets;
    std::vector<std::string> priorityKnickets;
    std::vector<engine::Ref<engine::Object>> miscellaneous;

    Scenes SegmentName() const { return segmentName; }
    const engine::ClipPtr& BackgroundMusic() const { return backgroundMusic; }
    const std::vector<engine::Ref<engine::Object>>& KnicketPositions() const { return knicketPositions; }
    const std::vector<std::string>& Knickets() const { return knickets; }
    const std::vector<std::string>& PriorityKnickets() const { return priorityKnickets; }
    const std::vector<engine::Ref<engine::Object>>& Miscellaneous() const { return miscellaneous; }

    /// Makes this the street's current stretch.
    void ActivateSegment();
};

}  // namespace knickets
