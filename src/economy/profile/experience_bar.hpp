#pragma once
// The bar of experience toward the next level, with the level's number. It fills as quests are
// claimed, empties and punches the number when a level is reached, and then fills again.
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"
#include "engine/scene/component.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/rect_transform.hpp"

namespace knickets {

class ExperienceBar : public engine::Component {
public:
    static constexpr float FILL_SECONDS = 1.5f;
    static constexpr float EMPTY_SECONDS = 1;
    static constexpr float LEVEL_UP_PAUSE = 1.25f;
    static constexpr float AFTER_LEVEL_UP = 1;
    /// In a round, the bar stays this long after filling, then goes.
    static constexpr float LINGER_SECONDS = 3;

    engine::Ref<engine::Text> levelText;
    /// The fill: its horizontal pivot is how much is missing, 1 an empty bar and 0 a full one.
    engine::Ref<engine::RectTransform> innerBar;

    /// Pivot x for the current experience.
    static float PivotFor(float normalizedExperience);

    void AddProgress();
    void OnLevelUp();

    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine Fill();
    engine::Routine LevelUpThenFill();
    void ShowPanel();
    void SetLevelText();

    engine::RoutineHandle running_;
};

}  // namespace knickets
