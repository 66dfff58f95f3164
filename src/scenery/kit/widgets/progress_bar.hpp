#pragma once
// A rounded bar that fills with mint towards a prize waiting at its end.
#include <string>

#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class UiImage;
class Object;
}  // namespace engine

namespace knickets::kit {

class Progress : public engine::Component {
public:
    static constexpr float FILL_SECONDS = 0.6f;

    engine::Ref<engine::UiImage> fill;
    engine::Ref<engine::Object> prize;
    float fullWidth = 0;  // of the fill when full, interface units

    float Value() const { return value_; }
    /// Jumps to `value` (0..1).
    void Set(float value);
    /// Fills smoothly to `value` (0..1); the prize jumps when the bar is full.
    void FillTo(float value, float seconds = FILL_SECONDS);

private:
    void Show(float value);
    float value_ = 0;
};

/// A bar `width` long under `parent` with the interface picture `prize` ("gift") at its end.
Progress& ProgressBar(engine::Object& parent, float width, float value = 0, const std::string& prize = "gift");

}  // namespace knickets::kit
