#pragma once
// One dot per page of the book, the shown page's dot lit. The controls' last child (an arrow) stays last.
#include <functional>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class Object;
}

namespace knickets {

class SelectedDot;

class PageControls : public engine::Component {
public:
    /// Builds one dot under the controls.
    std::function<SelectedDot&(engine::Object& parent)> dotPrefab;
    std::vector<engine::Ref<SelectedDot>> dots;

    void SetNumPages(int pages);
    void SelectPage(int page);
};

}  // namespace knickets
