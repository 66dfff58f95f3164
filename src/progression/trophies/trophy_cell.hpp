#pragma once
// One trophy: its cup, its tier and the progress to the next.
#include <functional>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/core/signal.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"

namespace engine {
class Text;
}

namespace knickets {

class TrophySlot;

class TrophyCell : public engine::Component {
public:
    // Set when the cell is built; any of them may be missing.
    std::vector<engine::Ref<engine::Object>> trophyImages;  // one cup per tier
    engine::Ref<engine::Text> descriptionText;
    engine::Ref<engine::Text> rewardText;
    engine::Ref<engine::Object> completePanel;     // every tier claimed
    engine::Ref<engine::Object> silhouetteObject;  // a mystery not yet found
    engine::Ref<engine::Object> completeButton;
    engine::Ref<engine::Object> informationButton;
    /// Draws the cups plain (tier not reached), as a shadow (mystery) or in their colours.
    std::function<void(bool greyscale, bool silhouette)> showLook;

    engine::Signal<> OnClaim;
    void Initialize(TrophySlot& slot);
    void Redraw();
    void Claim();
    /// What the trophy asks, in the message dialog.
    void ShowInformation();

    void OnEnable() override;
    void OnDisable() override;

private:
    TrophySlot* trophySlot_ = nullptr;
};

}  // namespace knickets
