#pragma once
// Keeps a pop-up's ribbon as wide as its title when the title's words change after it was built (a
// dialog's own title, a language chosen in play): the band grows with the words up to the widest it
// may be, and past that the words shrink to fit. With no words, the band is hidden.
#include <string>

#include "engine/core/ref.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace knickets::kit {

class RibbonFit : public engine::Component {
public:
    engine::Ref<engine::Text> title;
    engine::Ref<engine::RectTransform> band, gloss;
    float margin = 0;    // beyond the words, each side; interface units
    float minWidth = 0;  // of the band
    float maxWidth = 0;

    /// Sizes the ribbon to the title's words now.
    void Fit();
    void LateUpdate() override;

private:
    std::string fitted_;
    bool done_ = false;
};

}  // namespace knickets::kit
