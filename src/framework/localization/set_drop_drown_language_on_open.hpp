#pragma once
// Sits beside the language drop-down: each time it opens, the language in use shows as chosen.
#include "engine/scene/component.hpp"

namespace knickets {

class SetDropDrownLanguageOnOpen : public engine::Component {
public:
    /// Shows the entry of the current language among the table's languages, in their order; nothing
    /// is raised, so opening never counts as picking. A language not listed leaves the choice alone.
    void OnEnable() override;
};

}  // namespace knickets
